#pragma once

#include <memory>
#include <string>

#include "engine/content/Authored.h"

namespace game {

class RewardData;

/// What the shop's free chest holds and how often it opens.
struct ShopChestData {
    void Describe(engine::Fields& fields);

    int Cooldown = 7200;  ///< Seconds.
    std::shared_ptr<game::RewardData> RewardData;
    std::string PlacementName = "shop_chest";
};

}  // namespace game
