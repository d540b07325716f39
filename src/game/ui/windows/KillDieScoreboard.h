/*
 * Declares a scene component that is set up in two steps: OnCreate registers it, and Init binds it
 * to the match state.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/combat/units/CloneSide.h"
#include "game/framework/bootstrap/IPostInit.h"
#include "game/ui/windows/MiningQuestScoreboardLogic.h"

namespace game {

struct SideStatisticMatchState;

/// A board in the world with one side's kills and deaths.
class KillDieScoreboard final : public engine::Component, public IPostInit {
public:
    void Describe(engine::Fields& fields) override;

    void Init() override;

private:
    void OnCreate() override;

    void UpdateView();

    CloneSide _cloneSide = CloneSide::None;
    engine::Ref<engine::Text> _killText;
    engine::Ref<engine::Text> _dieText;
    bool _isShowMiningInfo = false;
    engine::Ref<engine::Text> _miningText;

    // Points into the match state and is not owned. It is null until Init, so UpdateView must not
    // run earlier.
    const SideStatisticMatchState* _state = nullptr;
    MiningQuestScoreboardLogic _miningQuestScoreboardLogic;
};

}  // namespace game
