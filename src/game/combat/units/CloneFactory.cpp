/*
 * Places prefabs in the scene and brings them to a usable state. Units follow one course: place,
 * `Init`, then set the maximum health and respawn, since health exists only after `Init`. Health
 * bars and counters are placed as whole canvases, in which the wanted view is then looked up.
 * Units call back into this for their own bars during `Init`, so making one unit also makes its
 * screen companions.
 */
#include "game/combat/units/CloneFactory.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/PlayerAttackLogic.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/Drone.h"
#include "game/combat/units/SpawnDroneData.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/spawning/SpawnCloneData.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/settings/GeneralPrefabSettings.h"
#include "game/match/buffs/CloneBuff.h"
#include "game/match/quests/BossQuestData.h"
#include "game/ui/bars/BossHealthBar.h"
#include "game/ui/bars/EnemyHealthBar.h"
#include "game/ui/floating/ResourceCounter.h"

namespace game {
namespace {

// Needs a clone whose `Init` has run, because both its data and its buff logic are created there.
void ApplyBuff(Clone& clone, const CloneBuffAsset& buff) {
    clone.Data()->SetBuffDamagePercent(buff.AddDamagePercent);
    clone.Data()->Health().SetBuffMaxHpPercent(buff.AddMaxHpPercent);
    clone.PlayBuffEffect(buff.BuffEffect, true);
    clone.CloneBuffLogic().AddMoveSpeed(buff.AddMoveSpeedPercent);
    clone.CloneBuffLogic().AddAttackSpeed(buff.AddAttackSpeedPercent);
}

// The last steps shared by bosses and drones. The maximum is set before the current health is
// restored, and `PostInit` comes last so that it sees a unit with its health in place.
void Wake(AbilityUnit& unit, float maxHp, float currentHp) {
    unit.Data()->Health().SetBaseMaxHp(maxHp);
    unit.Data()->Health().Respawn(currentHp);
    unit.PostInit();
}

template <class T>
T& ViewIn(const engine::Object& canvas) {
    // The view may sit anywhere the child search reaches. A prefab without it is a content error
    // and throws, naming the canvas and the missing class.
    if (T* view = canvas.FindInChildren<T>()) return *view;
    throw std::logic_error(fmt::format("{} has no {}", canvas.Name(), engine::ClassNameOf<T>()));
}

template <class Bar>
PlacedHealthBar PlaceBar(engine::Template<> prefab, engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage,
                         bool isWorldCanvas) {
    engine::Object& canvas = prefab.Place();
    // `Bar` may be a subclass; it is looked up by its exact kind and then handled through the
    // `HealthBar` base.
    HealthBar& bar = ViewIn<Bar>(canvas);
    bar.Init(followPoint, hideWithoutDamage, isWorldCanvas);
    return {bar, canvas};
}

}  // namespace

Clone& CloneFactory::CreateClone(const SpawnCloneData& data, const CloneBuffAsset* cloneBuffAsset, bool isLeader) {
    Clone& clone =
        data.Prefab.Place({.position = data.SpawnPoint->Position(), .rotation = data.SpawnPoint->Rotation()});
    // Asked one at a time, in this order: a wave's description reads its entry at the moment it is asked.
    const engine::Template<Armor> armor = data.GetArmor();
    const WeaponList weapons = data.GetWeapons();
    const double killReward = data.GetKillReward();
    const int level = data.GetLevel();
    const ForcedDamages forceBaseDamages = data.GetBaseForceDamages();
    clone.Init(data.CloneSide, data.CloneTargetType, armor, weapons, data.TeleportDestinationType, isLeader, killReward,
               level, forceBaseDamages);
    // Comes before the health is filled, so the respawn below already counts the buff's extra
    // maximum.
    if (cloneBuffAsset != nullptr) ApplyBuff(clone, *cloneBuffAsset);

    Health& health = clone.Data()->Health();
    health.SetBaseMaxHp(data.GetMaxHp());
    health.RespawnWithMaxHp();
    // Without a scale in the data, the clone keeps the one from its prefab.
    if (const auto scale = data.GetNewScale()) clone.GetTransform().SetLocalScale(*scale);
    return clone;
}

Boss& CloneFactory::CreateBoss(const BossQuestData& data, float currentHp) {
    Boss& boss = data.Prefab.Place({.position = data.SpawnPosition, .rotation = engine::NoRotation});
    boss.Init(CloneTargetType::Clone, data.Armor, data.Weapons, TeleportDestinationType::Arena,
              Helper::GetKillReward(data.Armor, data.Weapons, 0));
    // The boss can enter with less than full health: with a maximum of 1000 and a current value of
    // 400 it respawns at 400.
    Wake(boss, data.MaxHp, currentHp);
    return boss;
}

Drone& CloneFactory::CreateDrone(const SpawnDroneData& data, float currentHp) {
    Drone& drone = data.Prefab.Place({.position = data.SpawnPosition, .rotation = engine::NoRotation});
    drone.Init(CloneTargetType::Clone, data.TeleportDestinationType, data.Armor, data.Weapons, 0);
    // A drone has no maximum of its own in the data; it comes from the armor, which must therefore
    // be set.
    Wake(drone, data.Armor->Hp(), currentHp);
    return drone;
}

PlacedHealthBar CloneFactory::CreateHealthBar(engine::Ref<engine::Transform> followPoint) {
    // Passes false for hiding, so this bar is not asked to hide while its unit is unhurt.
    return PlaceBar<HealthBar>(Facade::PrefabSettings().HealthBarCanvasPrefab, followPoint, false, false);
}

PlacedHealthBar CloneFactory::CreateEnemyHealthBar(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage) {
    const engine::Template<> prefab = Facade::PrefabSettings().EnemyHealthBarCanvasPrefab;
    return PlaceBar<EnemyHealthBar>(prefab, followPoint, hideWithoutDamage, false);
}

PlacedHealthBar CloneFactory::CreateDroneHealthBar(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage) {
    const engine::Template<> prefab = Facade::PrefabSettings().DroneHealthBarCanvasPrefab;
    // Uses the same view class as the enemy bar and differs only in the prefab.
    return PlaceBar<EnemyHealthBar>(prefab, followPoint, hideWithoutDamage, false);
}

PlacedHealthBar CloneFactory::CreateBossHealthBar(engine::Ref<engine::Transform> spawnPoint) {
    // The only bar here flagged as a world canvas. Its point is one in the arena, not one on the
    // boss.
    return PlaceBar<BossHealthBar>(Facade::PrefabSettings().BossHealthBarCanvasPrefab, spawnPoint, false, true);
}

ResourceCounter& CloneFactory::CreateResourceCounter(engine::Ref<engine::Transform> followPoint) {
    // Only the view is returned, so whoever clears it must climb to the canvas, as `Boss::Clear`
    // does.
    auto& counter = ViewIn<ResourceCounter>(Facade::PrefabSettings().ResourceCounterCanvasPrefab.Place());
    counter.Init(followPoint);
    return counter;
}

std::shared_ptr<AbstractAttackLogic> CloneFactory::CreatePlayerAttackLogic(const WeaponData* data,
                                                                           const IGetUnlocked& getUnlocked,
                                                                           const PlayerAttackData& playerAttackData) {
    // Missing weapon data and data without a weapon both count as `None`, which ends in the dummy
    // logic. Callers thus get an object in every case and need no null check.
    switch (data != nullptr && data->Weapon ? data->Weapon->AttackType() : AttackType::None) {
        case AttackType::Cone:
            return std::make_shared<ConePlayerAttackLogic>(getUnlocked, playerAttackData);
        case AttackType::InRange:
            return std::make_shared<InRangePlayerAttackLogic>(getUnlocked, playerAttackData);
        default:
            return std::make_shared<DummyPlayerAttackLogic>();
    }
}

engine::Object& CloneFactory::CreateRobotConeObject(const UnitData& unitData, engine::Template<> prefab) {
    engine::Transform& unit = unitData.PositionHolder().GetTransform();
    // Takes the unit's position and rotation as its start, and the unit as parent so that it
    // follows from there.
    return prefab.Place({.parent = unit, .position = unit.Position(), .rotation = unit.Rotation()});
}

}  // namespace game
