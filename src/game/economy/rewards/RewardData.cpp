/*
 * Finds the collector through the context of the give under way; without a context or a collector,
 * showing the effect does nothing.
 */
#include "game/economy/rewards/RewardData.h"

#include "game/economy/pickups/PickUpCollector.h"

namespace game {

PickUpCollector* RewardData::ShowingCollector() const {
    return _contextData ? _contextData->ShowingCollector() : nullptr;
}

void RewardData::TryShowCollectEffect() const {
    if (const PickUpCollector* collector = ShowingCollector()) collector->ShowCollectEffect();
}

}  // namespace game
