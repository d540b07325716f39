// The factory's builders of spawn descriptions.

#include <memory>
#include <utility>

#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/ConstantSpawnCloneData.h"
#include "game/combat/units/EnemySpawnCloneData.h"
#include "game/economy/spawning/PlayerSpawnCloneData.h"
#include "game/economy/spawning/SpawnCloneByTriggerData.h"
#include "game/match/enemies/EnemySpawnHolder.h"

namespace game {
namespace {

// Builds a `Data` and fills the fields that the four builders below have in common. The trailing
// arguments go to the constructor of `Data`, which lets a type without a default constructor, such
// as `EnemySpawnCloneData`, be made here too. It returns the concrete type, so that a builder can
// go on to set the fields that only its own type has.
template <class Data, class... Args>
std::shared_ptr<Data> NewSpawnData(engine::Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
                                   engine::Ref<engine::Transform> spawnPoint,
                                   engine::Ref<engine::ParticleEffect> spawnEffect, TeleportDestinationType area,
                                   const Args&... args) {
    // The arguments travel as const references, so an object that `Data` keeps by reference is the
    // caller's own and not a temporary copy.
    auto data = std::make_shared<Data>(args...);
    data->Prefab = prefab;
    data->CloneSide = side;
    data->CloneTargetType = targetType;
    data->SpawnPoint = spawnPoint;
    data->SpawnEffect = spawnEffect;
    data->TeleportDestinationType = area;
    return data;
}

}  // namespace

// The area is always `Base` here, whereas the constant and trigger builders take it from the
// caller. Neither armour, weapons nor health are passed in.
std::shared_ptr<SpawnCloneData> CloneFactory::CreatePlayerSpawnCloneData(
    engine::Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
    engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::ParticleEffect> spawnEffect, float defaultSpawnTime,
    float firstSpawnTime) {
    auto data = NewSpawnData<PlayerSpawnCloneData>(prefab, side, targetType, spawnPoint, spawnEffect,
                                                   TeleportDestinationType::Base);
    data->DefaultSpawnTime = defaultSpawnTime;
    data->FirstSpawnTime = firstSpawnTime;
    return data;
}

// Every value is settled by the caller now and stored as it is, including the level and the kill
// reward, which are not worked out from the equipment.
std::shared_ptr<SpawnCloneData> CloneFactory::CreateConstantSpawnCloneData(
    engine::Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
    engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::ParticleEffect> spawnEffect,
    engine::Template<Armor> armor, float maxHp, WeaponList weapons, float defaultSpawnTime, float firstSpawnTime,
    double killReward, int level, ForcedDamages forceBaseDamages, TeleportDestinationType teleportDestinationType) {
    auto data = NewSpawnData<ConstantSpawnCloneData>(prefab, side, targetType, spawnPoint, spawnEffect,
                                                     teleportDestinationType);
    data->Armor = armor;
    data->MaxHp = maxHp;
    // The list was taken by value, so it can be moved on into the description without a second
    // copy.
    data->Weapons = std::move(weapons);
    data->ForceBaseDamages = std::move(forceBaseDamages);
    data->DefaultSpawnTime = defaultSpawnTime;
    data->FirstSpawnTime = firstSpawnTime;
    data->KillReward = killReward;
    data->Level = level;
    return data;
}

// Armour and weapons come as functions, which are stored and not called here. What they capture
// must therefore stay valid for as long as the description may call them.
std::shared_ptr<SpawnCloneData> CloneFactory::CreateSpawnCloneByTriggerData(
    engine::Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
    engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::ParticleEffect> spawnEffect,
    std::function<engine::Template<Armor>()> getArmorFunc, float maxHp, std::function<WeaponList()> getWeaponsFunc,
    float defaultSpawnTime, float firstSpawnTime, ForcedDamages forceBaseDamages, std::optional<engine::Vec3> newScale,
    TeleportDestinationType teleportDestinationType) {
    auto data = NewSpawnData<SpawnCloneByTriggerData>(prefab, side, targetType, spawnPoint, spawnEffect,
                                                      teleportDestinationType);
    data->GetArmorFunc = std::move(getArmorFunc);
    data->MaxHp = maxHp;
    data->GetWeaponsFunc = std::move(getWeaponsFunc);
    data->ForceBaseDamages = std::move(forceBaseDamages);
    data->DefaultSpawnTime = defaultSpawnTime;
    data->FirstSpawnTime = firstSpawnTime;
    // An empty optional is passed on as empty, which keeps "no new scale" distinct from a scale of
    // zero.
    data->NewScale = newScale;
    return data;
}

// Prefab, target type, spawn point and effect are read from the slot once, now. Health, weapon,
// reward and level are left to the description, which looks them up through the holder at each
// call. It keeps a reference to the holder, so the holder must outlive it.
std::shared_ptr<SpawnCloneData> CloneFactory::CreateEnemySpawnCloneData(const EnemySpawnHolder& enemySpawnHolder,
                                                                        CloneSide side) {
    const EnemySpawnHolderData& slot = enemySpawnHolder.Data;
    return NewSpawnData<EnemySpawnCloneData>(slot.Prefab, side, slot.CloneTargetType, enemySpawnHolder.SpawnPoint,
                                             enemySpawnHolder.SpawnEffect, TeleportDestinationType::Arena,
                                             enemySpawnHolder);
}

}  // namespace game
