#include "game/economy/rewards/ContextRewardData.h"

#include "game/combat/hero/Player.h"
#include "game/economy/pickups/PickUpCollector.h"

namespace game {

// Once there is a hero, only the hero's collector counts: `Collector` is not tried as a fallback.
PickUpCollector* ContextRewardData::ShowingCollector() const {
    return (Player ? Player->Collector() : Collector).Get();
}

}  // namespace game
