/*
 * Acts for one rival side: it gives and expires the side's buff and spawns its leader and big
 * clones. A buff lives in three places, the pointer here, the match state and the spawner, and
 * AddBuff and ClearBuff change all three together. Leaders and big clones both pass through Spawn,
 * which hands them the current buff.
 */
#include "game/match/enemies/EnemyBrain.h"

#include "game/combat/equipment/Armor.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/CloneLevelHelper.h"
#include "game/economy/spawning/SpawnCloneData.h"
#include "game/economy/spawning/SpawnCloneLogic.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/buffs/CloneBuff.h"
#include "game/match/enemies/EnemyAbilityData.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/enemies/SpawnCloneLeadersData.h"
#include "game/match/roster/EnemyViewsController.h"

namespace game {

namespace {

/// A clone outside the waves. It appears at the side's big-clone point, with the hit points of its armour.
struct SpecialClone {
    engine::Template<Clone> prefab;
    engine::Ref<engine::ParticleEffect> spawnEffect;
    engine::Template<Armor> armor;
    WeaponList weapons;
    double killReward;
    int level;
    bool isLeader;
};

// Here buff may be null, which is what a brain passes while its side has no buff.
Clone& Spawn(const SpecialClone& clone, const EnemySpawner& spawner, const CloneBuffAsset* buff) {
    const auto data = CloneFactory::CreateConstantSpawnCloneData(
        clone.prefab, spawner.CloneSide(), CloneTargetType::Clone, spawner.BigCloneSpawnPoint(), clone.spawnEffect,
        clone.armor, clone.armor->Hp(), clone.weapons, 0, 0, clone.killReward, clone.level, {},
        TeleportDestinationType::Arena);
    return CloneFactory::CreateClone(*data, buff, clone.isLeader);
}

}  // namespace

EnemyBrain::EnemyBrain(EnemySpawner& spawner) : CloneSide(spawner.CloneSide()), _spawner(spawner) {}

// Call it only when CanAddBuff is true, since a second call would replace the running buff and its
// end time.
void EnemyBrain::AddBuff(const CloneBuffAsset& asset) {
    _buffAsset = &asset;
    EnemyBrainState& state = State();
    state.BuffAssetId = asset.Id;
    state.BuffState = std::make_shared<BuffState>();
    // The sum stops at the largest timestamp, because a very long duration that wrapped round
    // would give an end in the past and the next check would clear the buff.
    state.BuffState->EndTime = ConvertUtil::SaturatingAdd(TimeManager::Timestamp(), asset.Duration);
    _spawner->SetCloneBuffAsset(&asset);
}

void EnemyBrain::ClearBuffIfExpired() {
    // The pointer is tested first because BuffState is null while there is no buff. The end itself
    // counts as expired: with an EndTime of 500 the buff goes at timestamp 500.
    if (_buffAsset != nullptr && TimeManager::Timestamp() >= State().BuffState->EndTime) ClearBuff();
}

void EnemyBrain::TrySpawnLeader(const SpawnCloneLeadersData& data) {
    // This guard proves that the slot and its current wave exist. GetSpawnCloneLogic searches with
    // the same flag and so finds the same slot, which makes the dereference below valid.
    if (!_spawner->HasWave(CloneTargetType::Clone)) return;
    const SpawnCloneData& fighter = *_spawner->GetSpawnCloneLogic(CloneTargetType::Clone)->Data();
    const SpecialClone leader{.prefab = data.Prefab,
                              .spawnEffect = data.SpawnEffect,
                              .armor = EnemyViewsController::Instance().GetDefaultArmor(CloneSide),
                              .weapons = fighter.GetWeapons(),
                              .killReward = fighter.GetKillReward(),
                              .level = fighter.GetLevel(),
                              .isLeader = true};
    // SpawnCloneLeaderLogic reads this reference and sends no new leader while any brain's is set.
    // Big clones are not kept, so they hold nothing back.
    Leader = Spawn(leader, *_spawner, _buffAsset);
}

// Needs no running wave, unlike a leader: reward and level are worked out from the side's big
// armour and the move's own weapons.
void EnemyBrain::SpawnBigClone(const BigCloneEnemyAbilityData& data) const {
    const engine::Template<Armor> armor = EnemyViewsController::Instance().GetBigArmor(CloneSide);
    const SpecialClone bigClone{.prefab = data.Prefab,
                                .spawnEffect = data.SpawnEffect,
                                .armor = armor,
                                .weapons = data.Weapons,
                                .killReward = Helper::GetKillReward(armor, data.Weapons, 0),
                                .level = CloneLevelHelper::GetLevel(armor, data.Weapons),
                                .isLeader = false};
    Spawn(bigClone, *_spawner, _buffAsset);
}

// Looks the record up by side on each call and returns a reference, so writes go straight into the
// match state.
EnemyBrainState& EnemyBrain::State() const {
    return Facade::State().MatchState.EnemyMatchStates.At(CloneSide).BrainState;
}

void EnemyBrain::ClearBuff() {
    _buffAsset = nullptr;
    State() = {.BuffAssetId = "", .BuffState = nullptr};
    _spawner->SetCloneBuffAsset(nullptr);
}

}  // namespace game
