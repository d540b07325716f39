#pragma once

#include <memory>

#include "game/combat/units/EnemyData.h"
#include "game/combat/units/UnitData.h"

namespace game {

class AIMover;
class IAnimatorHolder;
class TransformRotator;

/// A combatant that the computer drives: what soldiers, bosses and the drone have in common.
class FighterData : public UnitData {
public:
    /// What a unit hands over as it sets itself up.
    struct Parts {
        std::shared_ptr<game::Health> health;
        engine::Ref<IAnimatorHolder> animatorHolder;
        game::TeleportDestinationType area;
        game::CloneSide side;
        game::CloneTargetType targetType;
        double killReward;
    };

    IAnimatorHolder& AnimatorHolder() const { return *_animatorHolder; }
    game::TransformRotator& TransformRotator() const;
    game::CloneEnemyData& CloneEnemyData() { return _cloneEnemyData; }
    AbstractEnemyData& EnemyData() final { return _cloneEnemyData; }

    /// The nearest unit of another side within the detection radius.
    ITargetData* GetNearestEnemy() override;

    /// Whether a live enemy is within reach of the shown weapon.
    bool IsNearEnemy() const;

    /// Starts turning towards a live enemy. False when there is none, or no direction to turn to.
    bool TryTurnToEnemy();
    bool TryTurnTo(engine::Vec3 point);

    /// Lands a blow on the enemy if it is within reach. Only a blow on the hero shows its effect and its number.
    void StrikeEnemy();

protected:
    FighterData(const Parts& parts, AIMover& mover);

    AIMover& Mover() const { return *_mover; }

private:
    engine::Vec3 EnemyPosition() const;

    engine::Ref<AIMover> _mover;
    engine::Ref<IAnimatorHolder> _animatorHolder;
    game::CloneEnemyData _cloneEnemyData;
};

}  // namespace game
