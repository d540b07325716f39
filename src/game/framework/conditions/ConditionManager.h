#pragma once

#include "engine/core/Event.h"

namespace game {

/// The broadcast by which whoever changes something makes every waiter test its conditions again.
class ConditionManager {
public:
    static inline engine::StaticEvent<> OnConditionUpdated;

    static void UpdateCondition();
};

}  // namespace game
