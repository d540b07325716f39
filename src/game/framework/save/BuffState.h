#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/framework/save/ISaveState.h"

namespace game {

/// What is saved of one buff.
struct BuffState : ISaveState {
    std::int64_t EndTime = 0;  ///< Unix seconds; the largest value for a buff that never ends.
    float Value = 0;
};

/// The states of buffs by their ids.
struct BuffsState : ISaveState {
    /// Null when the id has no record.
    std::shared_ptr<BuffState> TryGet(const std::string& id) const;
    std::shared_ptr<BuffState> TryGetOrCreateNew(const std::string& id);

    /// Removes and returns the records whose end time has come, except those whose buff is still active.
    std::vector<std::shared_ptr<BuffState>> TryRemoveOldBuffs(
        const std::function<bool(const std::string& id)>& isActive);

    engine::OrderedMap<std::string, std::shared_ptr<BuffState>> BuffStates;
};

}  // namespace game
