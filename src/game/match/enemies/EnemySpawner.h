#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/economy/buildings/IGetUnlocked.h"

namespace game {

class CloneBuffAsset;
class EnemySpawnHolder;
class SpawnCloneLogic;

/// Sends one rival's waves, as the running quest describes them, once the match start has unlocked it.
class EnemySpawner final : public engine::Component, public IGetUnlocked {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Unlock() { _isUnlocked = true; }
    bool GetIsUnlocked() const override { return _isUnlocked; }

    game::CloneSide CloneSide() const { return _cloneSide; }
    engine::Transform& BigCloneSpawnPoint() const;

    /// Fighters spawned from now on carry the buff; miners never do. Null takes it away.
    void SetCloneBuffAsset(const CloneBuffAsset* buffAsset);

    /// The logic of the first slot whose target type has all the flags, or null.
    const SpawnCloneLogic* GetSpawnCloneLogic(CloneTargetType flags) const;

    /// There is such a slot, and its ladder has an entry, so that its clones can be described.
    bool HasWave(CloneTargetType flags) const;

private:
    struct Slot {
        std::shared_ptr<EnemySpawnHolder> holder;
        std::shared_ptr<SpawnCloneLogic> logic;
    };

    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    const Slot* FindSlot(CloneTargetType flags) const;

    game::CloneSide _cloneSide = game::CloneSide::None;
    engine::Ref<engine::Transform> _bigCloneSpawnPoint;
    engine::Ref<engine::Transform> _cloneSpawnPoint;

    std::vector<Slot> _slots;
    bool _isUnlocked = false;
};

}  // namespace game
