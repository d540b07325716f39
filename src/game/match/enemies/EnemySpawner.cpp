/*
 * Turns the current quest's slot descriptions into running spawn logics for one side. OnCreate
 * pairs each slot's holder, which knows the unlocked wave, with a logic that OnFrame updates.
 * Other code reaches the slots by target type, and FindSlot settles which slot answers.
 */
#include "game/match/enemies/EnemySpawner.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/combat/units/CloneFactory.h"
#include "game/economy/spawning/SpawnCloneLogic.h"
#include "game/match/enemies/EnemySpawnHolder.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"

namespace game {

void EnemySpawner::Describe(engine::Fields& fields) {
    fields.Required("_cloneSide", _cloneSide);
    fields.Optional("_bigCloneSpawnPoint", _bigCloneSpawnPoint);
    fields.Required("_cloneSpawnPoint", _cloneSpawnPoint);
}

// The match keeps kills and deaths for the sides alone, so a clone of no side could not die cleanly.
void EnemySpawner::Check(engine::Mistakes& mistakes) const {
    if (_cloneSide == game::CloneSide::None) mistakes.Add(Source(), "_cloneSide must name a side");
}

engine::Transform& EnemySpawner::BigCloneSpawnPoint() const {
    // Without a point of their own, big clones appear at the spawner itself.
    return _bigCloneSpawnPoint ? *_bigCloneSpawnPoint : GetTransform();
}

void EnemySpawner::SetCloneBuffAsset(const CloneBuffAsset* buffAsset) {
    for (const Slot& slot : _slots) {
        const bool isMiner = HasFlag(slot.holder->Data.CloneTargetType, CloneTargetType::MiningObject);
        if (!isMiner) slot.logic->SetBuffAsset(buffAsset);
    }
}

// The logic comes back even if no wave is unlocked yet, so ask HasWave before reading its clone
// data.
const SpawnCloneLogic* EnemySpawner::GetSpawnCloneLogic(CloneTargetType flags) const {
    const Slot* slot = FindSlot(flags);
    return slot != nullptr ? slot->logic.get() : nullptr;
}

bool EnemySpawner::HasWave(CloneTargetType flags) const {
    const Slot* slot = FindSlot(flags);
    // Only the first matching slot is asked; a later one with the same flags and an open wave does
    // not count.
    return slot != nullptr && slot->holder->CurrentEnemySpawnLogic().CurrentSpawnData() != nullptr;
}

void EnemySpawner::OnCreate() {
    const QuestAsset* quest = QuestsController::Instance().TryGetCurrentQuestAsset();
    // Without a quest the slot list stays empty, so HasWave is false and no waves are sent.
    if (quest == nullptr) return engine::Log::Error("EnemySpawner: can not found questAsset");

    for (const EnemySpawnHolderData& data : quest->EnemySpawnerData.SpawnHolderDatas) {
        // The holder refers to the quest's data rather than copying it, and asks this spawner
        // whether it is unlocked.
        const auto holder = std::make_shared<EnemySpawnHolder>(data, _cloneSpawnPoint, *this);
        const auto logic = std::make_shared<SpawnCloneLogic>();
        // The lambda shares ownership of the holder, so the holder lives as long as the logic
        // keeps the callback. Normal and forced spawns face the same test.
        const auto canStartSpawn = [holder] { return holder->CanStartSpawn(); };
        logic->Init({.data = CloneFactory::CreateEnemySpawnCloneData(*holder, _cloneSide),
                     .unlockCondition = data.UnlockSpawnConditionData,
                     .canStartSpawn = canStartSpawn,
                     .canStartForceSpawn = canStartSpawn,
                     .maxSpawnCount = data.MaxCloneCount});
        _slots.push_back({holder, logic});
    }
}

void EnemySpawner::OnFrame(float deltaTime) {
    // Logics are updated before Unlock too; the callback given in OnCreate tells them that they
    // may not start.
    for (const Slot& slot : _slots) slot.logic->DoUpdate(deltaTime);
}

const EnemySpawner::Slot* EnemySpawner::FindSlot(CloneTargetType flags) const {
    for (const Slot& slot : _slots) {
        if (HasFlag(slot.holder->Data.CloneTargetType, flags)) return &slot;
    }
    return nullptr;
}

}  // namespace game
