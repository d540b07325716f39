#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/framework/core/Singleton.h"

namespace game {

class Buff;
class BuffAsset;
class CloneBuffAsset;
struct BuffsState;

/// Owns the active buffs: adds them, restores them from the save, and ends them when they are finished.
class BuffController final : public Singleton<BuffController> {
public:
    void Init();

    /// An asset that is active already is refused with an error line.
    void AddBuff(const BuffAsset& asset);
    void TryEndBuffs();

    /// Ends potions and bonus weapons before their time.
    void EndAllPlayerBuffs();

    /// One buff of a class at a time, and no potion or bonus weapon inside the robot suit.
    bool CanAddBuff(const BuffAsset& asset) const;
    bool HasBuff(const BuffAsset& asset) const;
    bool HasBuffByType(const std::type_info& assetType) const;
    bool HasPlayerBuff() const;
    bool HasRobotBuff() const;
    const CloneBuffAsset* TryGetActiveCloneBuffAsset() const;

    /// The end time in the asset's saved record, when it has one.
    std::optional<std::int64_t> TryGetCurrentBuffReloadTime(const BuffAsset& asset) const;

    /// The buff is active, or was ended early and the time it was bought for has not run out yet.
    bool IsInUse(const BuffAsset& asset) const;

    /// In the order they were added.
    const std::vector<std::shared_ptr<Buff>>& Buffs() const { return _buffs; }

    engine::Event<> OnBuffEnded;
    engine::Event<const BuffAsset&> OnBuffAdded;

private:
    void OnFrame(float deltaTime) override;

    void Restore(BuffsState& store);
    bool RefusesAsActive(const BuffAsset& asset) const;
    void Add(const std::shared_ptr<Buff>& buff);
    void TryEndBuff(const std::shared_ptr<Buff>& buff, bool force);
    void RemoveOldRecords(BuffsState& store) const;

    std::vector<std::shared_ptr<Buff>> _buffs;
    bool _isRestoring = false;
};

}  // namespace game
