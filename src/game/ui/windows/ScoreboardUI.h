#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/match/modes/GameMode.h"
#include "game/ui/views/ActivateView.h"

namespace game {

class ScoreboardLineUI;

/// The window of mode Scoreboard: the sides of the match, ranked by kills.
class ScoreboardUI final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override { UpdateView(); }

    void CreateLines();
    void OnModeUpdated(GameMode mode);
    void UpdateView();

    engine::Ref<engine::Transform> _parent;  ///< Its first child stays first: room for a heading.
    engine::Template<ScoreboardLineUI> _prefab;
    float _showDelay = 0.5f;

    std::vector<engine::Ref<ScoreboardLineUI>> _lines;
    engine::TaskHandle _pendingShow;
};

}  // namespace game
