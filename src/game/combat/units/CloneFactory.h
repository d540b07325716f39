/*
 * Declares the factory for units, their bars and counters, attack logic, spawn descriptions, buffs
 * and quests. Every member is static, so there is no factory state to set up or share. Units and
 * views come back as references to objects placed in the scene, while logic and descriptions come
 * back as shared pointers that the caller keeps alive.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/combat/equipment/WeaponList.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"

namespace engine {
class ParticleEffect;
}

namespace game {

// Declarations are enough, as these types appear here only behind references, pointers and
// templates. It keeps users of the factory from pulling in every unit and quest header.
class AbstractAttackLogic;
class Armor;
class Boss;
class Buff;
class BuffAsset;
class Clone;
class CloneBuffAsset;
class Drone;
class EnemySpawnHolder;
class HealthBar;
class IGetUnlocked;
class Quest;
class QuestAsset;
class ResourceCounter;
class SpawnCloneData;
class UnitData;
struct BossQuestData;
struct BuffState;
struct PlayerAttackData;
struct QuestState;
struct SpawnDroneData;
struct WeaponData;
// A scoped enum has `int` beneath it by default, so it can be passed by value without its list of
// members.
enum class TeleportDestinationType;

/// A new health bar and the canvas that holds it. Destroying the canvas is up to the bar's owner.
struct PlacedHealthBar {
    // Both are references, so they are never empty, and the struct can be copied but not
    // reassigned.
    HealthBar& Bar;
    engine::Object& Canvas;
};

/// The one place where units and their companions on the screen are made, along with running buffs and quests.
class CloneFactory {
public:
    /// The buff is optional.
    static Clone& CreateClone(const SpawnCloneData& data, const CloneBuffAsset* cloneBuffAsset, bool isLeader);
    // The caller supplies the current health separately from the quest data, which holds the
    // maximum.
    static Boss& CreateBoss(const BossQuestData& data, float currentHp);
    // Works like the boss, except that the maximum health is read from the armor.
    static Drone& CreateDrone(const SpawnDroneData& data, float currentHp);

    // The four bar makers differ in prefab, view class and flags. The bar follows the given point,
    // and `hideWithoutDamage` is passed on to it unchanged.
    static PlacedHealthBar CreateHealthBar(engine::Ref<engine::Transform> followPoint);
    static PlacedHealthBar CreateEnemyHealthBar(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage);
    static PlacedHealthBar CreateDroneHealthBar(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage);
    static PlacedHealthBar CreateBossHealthBar(engine::Ref<engine::Transform> spawnPoint);
    // Returns the view inside the canvas, not the canvas itself.
    static ResourceCounter& CreateResourceCounter(engine::Ref<engine::Transform> followPoint);

    // `data` may be null; the result never is.
    static std::shared_ptr<AbstractAttackLogic> CreatePlayerAttackLogic(const WeaponData* data,
                                                                        const IGetUnlocked& getUnlocked,
                                                                        const PlayerAttackData& playerAttackData);

    /// Places a figure on the ground that moves and turns with the unit.
    static engine::Object& CreateRobotConeObject(const UnitData& unitData, engine::Template<> prefab);

    // Both throw for an asset of no known kind.
    static std::shared_ptr<Buff> CreateBuff(const BuffAsset* buffAsset, const std::shared_ptr<BuffState>& state);
    static std::shared_ptr<Quest> CreateQuest(const QuestAsset* questAsset, const std::shared_ptr<QuestState>& state);

    // Takes no armor, weapons, health or level, unlike the constant description below.
    static std::shared_ptr<SpawnCloneData> CreatePlayerSpawnCloneData(engine::Template<Clone> prefab, CloneSide side,
                                                                      CloneTargetType targetType,
                                                                      engine::Ref<engine::Transform> spawnPoint,
                                                                      engine::Ref<engine::ParticleEffect> spawnEffect,
                                                                      float defaultSpawnTime, float firstSpawnTime);

    // Equipment, health, reward and level are given here as plain values, fixed when the
    // description is made.
    static std::shared_ptr<SpawnCloneData> CreateConstantSpawnCloneData(
        engine::Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
        engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::ParticleEffect> spawnEffect,
        engine::Template<Armor> armor, float maxHp, WeaponList weapons, float defaultSpawnTime, float firstSpawnTime,
        double killReward, int level, ForcedDamages forceBaseDamages, TeleportDestinationType teleportDestinationType);

    // Armor and weapons come as functions, so they can be looked up later than this call, while
    // the maximum health is a fixed number. An empty `newScale` leaves the prefab's scale as it
    // is.
    static std::shared_ptr<SpawnCloneData> CreateSpawnCloneByTriggerData(
        engine::Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
        engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::ParticleEffect> spawnEffect,
        std::function<engine::Template<Armor>()> getArmorFunc, float maxHp, std::function<WeaponList()> getWeaponsFunc,
        float defaultSpawnTime, float firstSpawnTime, ForcedDamages forceBaseDamages,
        std::optional<engine::Vec3> newScale, TeleportDestinationType teleportDestinationType);

    /// The holder outlives the description.
    static std::shared_ptr<SpawnCloneData> CreateEnemySpawnCloneData(const EnemySpawnHolder& enemySpawnHolder,
                                                                     CloneSide side);
};

}  // namespace game
