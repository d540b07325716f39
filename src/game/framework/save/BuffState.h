#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
    engine::OrderedMap<std::string, std::shared_ptr<BuffState>> BuffStates;
};

}  // namespace game
