#pragma once

#include "engine/core/Ref.h"

namespace game {

class PickUpCollector;
class Player;

/// Who receives a reward, and how many times over.
struct ContextRewardData {
    /// The collector that shows the effect and the counter: the hero's own when there is a hero. Null when none does.
    PickUpCollector* ShowingCollector() const;

    engine::Ref<game::Player> Player{};
    engine::Ref<PickUpCollector> Collector{};
    int RewardMultiplier = 1;
};

}  // namespace game
