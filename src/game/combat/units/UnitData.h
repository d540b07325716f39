#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/combat/units/IGetTeleportDestinationType.h"
#include "game/combat/units/IPositionHolder.h"
#include "game/combat/units/ITargetData.h"
#include "game/match/modes/TeleportDestinationType.h"

namespace game {

class AbstractEnemyData;
class GiveItemsRewardData;
class WeaponsHolder;

/// A combatant of any kind, as the rest of the game addresses it.
class UnitData : public ITargetData, public IGetTeleportDestinationType {
public:
    const game::CloneSide CloneSide;
    const game::CloneTargetType CloneTargetType;

    /// How far re-targeting looks; the radius of the unit's attack beacon.
    float DetectRadius = 0;

    /// Of the weapon that is shown.
    CustomEffectData HitEffectData;

    /// Raised by every assignment, also of the same area.
    engine::Event<game::TeleportDestinationType> OnTeleportDestinationTypeChanged;

    IPositionHolder& PositionHolder() const final { return *_positionHolder; }
    game::Health& Health() const final { return *_health; }
    float Damage() const final { return _baseDamage + _baseDamage * _buffDamagePercent; }
    void SetBaseDamage(float baseDamage) { _baseDamage = baseDamage; }
    void SetBuffDamagePercent(float buffDamagePercent) { _buffDamagePercent = buffDamagePercent; }

    engine::Ref<engine::Transform> CenterPoint() const final { return _centerPoint; }
    void SetCenterPoint(engine::Ref<engine::Transform> point) final { _centerPoint = point; }
    engine::Ref<engine::Transform> BuffPoint() const final { return _buffPoint; }
    void SetBuffPoint(engine::Ref<engine::Transform> point) final { _buffPoint = point; }

    game::TeleportDestinationType TeleportDestinationType() const final { return _teleportDestinationType; }
    void SetTeleportDestinationType(game::TeleportDestinationType area);
    bool IsOnArena() const { return _teleportDestinationType == game::TeleportDestinationType::Arena; }

    /// What killing this unit pays to the player's side.
    const std::shared_ptr<GiveItemsRewardData>& KillReward() const { return _killReward; }
    void SetKillReward(double count);

    /// Throws once the scene object is gone.
    game::WeaponsHolder& WeaponsHolder() const { return *_weaponsHolder; }
    void SetWeaponsHolder(game::WeaponsHolder& weaponsHolder);

    virtual AbstractEnemyData& EnemyData() = 0;

    /// A new target, or null. Shows the weapon that suits it.
    virtual ITargetData* GetNearestEnemy() = 0;

    virtual bool IsHero() const { return false; }
    virtual bool IsDrone() const { return false; }
    UnitData* AsUnit() final { return this; }

    /// For whoever keeps this unit.
    std::shared_ptr<UnitData> Shared() { return std::static_pointer_cast<UnitData>(shared_from_this()); }

protected:
    UnitData(std::shared_ptr<game::Health> health, engine::Ref<IPositionHolder> positionHolder, game::CloneSide side,
             game::CloneTargetType cloneTargetType, double killReward);

private:
    game::TeleportDestinationType _teleportDestinationType = game::TeleportDestinationType::None;
    engine::Ref<IPositionHolder> _positionHolder;
    std::shared_ptr<game::Health> _health;
    float _baseDamage = 0;
    float _buffDamagePercent = 0;
    engine::Ref<engine::Transform> _centerPoint;
    engine::Ref<engine::Transform> _buffPoint;
    std::shared_ptr<GiveItemsRewardData> _killReward;
    engine::Ref<game::WeaponsHolder> _weaponsHolder;
};

}  // namespace game
