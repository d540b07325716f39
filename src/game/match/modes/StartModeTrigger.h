#pragma once

#include <memory>
#include <vector>

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/match/modes/GameMode.h"
#include "game/ui/views/ActivateView.h"

namespace game {

class PlayerChecker;

/// A spot that starts a game mode when the hero walks onto it. It appears once its conditions hold.
class StartModeTrigger final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    GameMode StartGameMode() const { return _startGameMode; }
    PlayerChecker& Checker() const { return *_checker; }

private:
    void OnInit() override;

    void OnPlayerEnter() const;

    GameMode _startGameMode = GameMode::None;
    std::vector<std::shared_ptr<ConditionData>> _showConditions;
    engine::Ref<PlayerChecker> _checker;

    ConditionSubscriber _showSubscriber;
};

}  // namespace game
