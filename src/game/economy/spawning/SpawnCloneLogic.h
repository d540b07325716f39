#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Sequence.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

class CloneBuffAsset;
class ConditionData;
class GunMorpherSequence;
class SpawnCloneData;

/// The timer that spawns clones one after another, up to a limit. Its owner ticks it.
class SpawnCloneLogic final : public engine::Tracked {
public:
    /// A gate that is left out allows; a callback that is left out does nothing.
    struct Setup {
        std::shared_ptr<SpawnCloneData> data{};
        std::shared_ptr<ConditionData> unlockCondition{};
        engine::Ref<GunMorpherSequence> spawnEffectSequence{};
        std::function<bool()> canStartSpawn{};
        std::function<bool()> canStartForceSpawn{};
        std::function<void()> onStartSpawn{};
        std::function<void()> onStartForceSpawn{};
        bool ignoreLimit = false;
        int maxSpawnCount = 0;
    };

    void Init(Setup setup);
    void DoUpdate(float deltaTime) { TryUpdateStartSpawn(deltaTime, false); }

    /// Spawns now, out of turn. The limit still applies.
    void TryForceStartSpawn();

    /// The buff that every new clone gets; null for none.
    void SetBuffAsset(const CloneBuffAsset* buffAsset) { _buffAsset = buffAsset; }

    /// Has nothing to release: the wait for the unlock ends with the logic, and a show under way notices it is gone.
    void Clear() {}

    const IGetProgress& GetSpawnTimeProgress() const { return _spawnTimeLogic; }
    bool IsInit() const { return _isInit; }
    bool IsDuringSpawn() const { return _isDuringSpawn; }
    bool IsUnlocked() const { return _isUnlocked; }
    const std::shared_ptr<SpawnCloneData>& Data() const { return _setup.data; }

private:
    static engine::Sequence SpawnAfterShow(engine::Ref<SpawnCloneLogic> logic);

    void TryUpdateStartSpawn(float deltaTime, bool isForce);
    void StartSpawn(bool isForce);
    void Spawn();
    void StartTimer();
    float Interval() const;
    bool LimitByMaxCount() const;

    Setup _setup;
    ConditionSubscriber _unlockSpawnSubscriber;
    WaitTimeLogic _spawnTimeLogic;
    const CloneBuffAsset* _buffAsset = nullptr;
    bool _wasAnySpawn = false;
    bool _isUnlocked = false;
    bool _isDuringSpawn = false;
    bool _isInit = false;
};

}  // namespace game
