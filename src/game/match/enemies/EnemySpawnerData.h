#pragma once

#include <memory>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/scene/Template.h"
#include "game/combat/units/CloneTargetType.h"

namespace engine {
class Fields;
}

namespace game {

class Clone;
class ConditionData;
class Weapon;

/// One rung of a slot's wave ladder: what its clones are like from the moment the condition holds.
struct EnemySpawnData {
    void Describe(engine::Fields& fields);

    std::shared_ptr<ConditionData> UnlockConditionData;
    float SpawnTime = 10;  ///< Seconds between clones after the first.
    engine::Template<game::Weapon> Weapon;
    float NewHp = 0;
    double NewKillArmorReward = 0;  ///< Added to the weapon's kill reward.
    int Level = 1;
    engine::Location Where;  ///< Where the content wrote it.
};

/// One spawn slot: a kind of clone, how many may live at once, and its wave ladder.
struct EnemySpawnHolderData {
    void Describe(engine::Fields& fields);

    engine::Template<Clone> Prefab;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
    int MaxCloneCount = 10;
    float FirstSpawnTime = 0.5f;
    std::shared_ptr<ConditionData> UnlockSpawnConditionData;
    std::vector<EnemySpawnData> SpawnDatas;
    engine::Location Where;  ///< Where the content wrote it.
};

/// The waves that every rival sends during one quest.
struct EnemySpawnerData {
    void Describe(engine::Fields& fields);

    std::vector<EnemySpawnHolderData> SpawnHolderDatas;
};

}  // namespace game
