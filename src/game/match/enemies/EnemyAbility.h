#pragma once

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/helpers/IGetWeight.h"
#include "game/match/enemies/EnemyAbilityData.h"

namespace game {

/// A director's move in play: it becomes ready when its conditions hold, and stays so.
class EnemyAbility final : public IGetWeight {
public:
    explicit EnemyAbility(const EnemyAbilityData& data) : Data(data) {
        _conditionSubscriber.Init(data.ActiveConditions, {}, {}, {}, true);
    }

    bool IsReady() const { return _conditionSubscriber.IsReady(); }
    float GetWeight() const override { return Data.Weight; }

    const EnemyAbilityData& Data;

private:
    ConditionSubscriber _conditionSubscriber;
};

}  // namespace game
