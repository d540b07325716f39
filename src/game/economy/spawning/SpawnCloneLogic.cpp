/*
 * Runs a cycle of wait, optional show and spawn. Ticks do nothing until the unlock condition sets
 * _isUnlocked; after that each tick passes a gate, starts or advances the timer, and on its end
 * goes through StartSpawn to Spawn, which restarts the timer. With a show configured, a coroutine
 * stands between the two and _isDuringSpawn holds off further ticks.
 */
#include "game/economy/spawning/SpawnCloneLogic.h"

#include <utility>

#include "engine/particles/ParticleEffect.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/visuals/GunMorpherSequence.h"
#include "game/economy/spawning/SpawnCloneData.h"
#include "game/framework/core/CoroutineController.h"

namespace game {

void SpawnCloneLogic::Init(Setup setup) {
    _setup = std::move(setup);
    const auto unlock = [this] { _isUnlocked = true; };
    _unlockSpawnSubscriber.Init(_setup.unlockCondition, nullptr, unlock, nullptr, true);
    _isInit = true;
}

void SpawnCloneLogic::TryForceStartSpawn() {
    // The forced path is the usual one: the timer gets a full interval, then is advanced by that
    // same interval, say 5 of 5 seconds, so the wait ends within this call.
    StartTimer();
    TryUpdateStartSpawn(Interval(), true);
}

engine::Sequence SpawnCloneLogic::SpawnAfterShow(engine::Ref<SpawnCloneLogic> logic) {
    GunMorpherSequence& show = *logic->_setup.spawnEffectSequence;
    show.StartMorphFire();
    co_await engine::Seconds(show.GetSequenceTime());
    // The logic may be destroyed during the wait, so the Ref is tested before use.
    if (logic) logic->Spawn();
}

void SpawnCloneLogic::TryUpdateStartSpawn(float deltaTime, bool isForce) {
    if (!_isUnlocked || _isDuringSpawn) return;

    const std::function<bool()>& gate = isForce ? _setup.canStartForceSpawn : _setup.canStartSpawn;
    // A closed gate drops the wait, so a reopened gate begins a full interval instead of resuming.
    if (!_setup.data || (gate && !gate())) return _spawnTimeLogic.Clear();
    if (!_spawnTimeLogic.IsWait()) return StartTimer();
    _spawnTimeLogic.TryUpdateWait(deltaTime, [this, isForce] { StartSpawn(isForce); });
}

void SpawnCloneLogic::StartSpawn(bool isForce) {
    if (LimitByMaxCount()) return StartTimer();

    if (const auto& onStart = isForce ? _setup.onStartForceSpawn : _setup.onStartSpawn) onStart();
    if (!_setup.spawnEffectSequence) return Spawn();
    _isDuringSpawn = true;
    CoroutineController::Instance().StartChildCoroutine(SpawnAfterShow(*this));
}

void SpawnCloneLogic::Spawn() {
    _isDuringSpawn = false;
    // Checked again because the number of clones may have grown during the show. At the limit no
    // clone is made, but the timer still restarts.
    if (!LimitByMaxCount()) {
        CloneFactory::CreateClone(*_setup.data, _buffAsset, false);
        // Set before StartTimer, so that the next wait already uses the default time and not the
        // first one.
        _wasAnySpawn = true;
        if (_setup.data->SpawnEffect) _setup.data->SpawnEffect->Play();
    }
    StartTimer();
}

void SpawnCloneLogic::StartTimer() {
    _spawnTimeLogic.SetMaxWaitTime(Interval());
    _spawnTimeLogic.Start();
}

float SpawnCloneLogic::Interval() const {
    return _wasAnySpawn ? _setup.data->GetDefaultSpawnTime() : _setup.data->GetFirstSpawnTime();
}

bool SpawnCloneLogic::LimitByMaxCount() const {
    if (_setup.ignoreLimit) return false;
    const SpawnCloneData& data = *_setup.data;
    return CloneController::Instance().GetCount(data.CloneSide, data.CloneTargetType) >= _setup.maxSpawnCount;
}

}  // namespace game
