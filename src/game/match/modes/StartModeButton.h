#pragma once

#include <memory>

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/match/modes/GameMode.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class Button;
}

namespace game {

/// A button that starts a game mode. It appears once its condition holds.
class StartModeButton final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

    GameMode StartGameMode() const { return _startGameMode; }

private:
    void OnInit() override;

    GameMode _startGameMode = GameMode::None;
    std::shared_ptr<ConditionData> _showCondition;
    engine::Ref<engine::Button> _button;

    ConditionSubscriber _showSubscriber;
};

}  // namespace game
