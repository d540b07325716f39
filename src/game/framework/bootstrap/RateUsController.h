#pragma once

#include <memory>
#include <string>

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// Asks the player to rate the game, once for each saved state.
class RateUsController final : public Singleton<RateUsController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

private:
    void Show();

    std::shared_ptr<ConditionData> _showCondition;
    std::string _triggered = "Condition";
    float _showRateUsDelay = 0;
    ConditionSubscriber _conditionSubscriber;
};

}  // namespace game
