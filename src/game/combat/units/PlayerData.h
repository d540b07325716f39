#pragma once

#include <memory>
#include <utility>

#include "game/combat/units/EnemyData.h"
#include "game/combat/units/UnitData.h"

namespace game {

/// The hero as a combatant. Its attack logic finds targets by itself, so it keeps none.
class PlayerData final : public UnitData {
public:
    PlayerData(std::shared_ptr<game::Health> health, engine::Ref<IPositionHolder> positionHolder, game::CloneSide side,
               game::CloneTargetType cloneTargetType, double killReward)
        : UnitData(std::move(health), positionHolder, side, cloneTargetType, killReward) {}

    AbstractEnemyData& EnemyData() override { return _dummyEnemyData; }
    ITargetData* GetNearestEnemy() override { return nullptr; }
    bool IsHero() const override { return true; }

private:
    DummyEnemyData _dummyEnemyData;
};

}  // namespace game
