#pragma once

#include "engine/core/Event.h"

namespace game {

class BuffAsset;
class BuildingAsset;
class ChangeCostLogic;
class PlayerBuffAsset;
struct BuildingPlaceState;

/// Concludes the purchase of a building or of a potion, and announces it.
class BuyManager final {
public:
    static inline engine::StaticEvent<const BuildingAsset&> OnBuyBuilding;
    static inline engine::StaticEvent<const BuffAsset&> OnBuyPlayerBuff;

    BuyManager() = delete;

    /// Completes a building for which nothing is owed any more.
    static bool TryBuy(const BuildingAsset& asset, BuildingPlaceState& state);

    /// Completes a building whatever is owed.
    static bool TryForceBuy(const BuildingAsset& asset);

    /// No potion is at work, this one has no time left from earlier in the match, and the robot suit is not worn.
    static bool CanBuy(const PlayerBuffAsset& asset);
    static bool TryBuy(const PlayerBuffAsset& asset, const ChangeCostLogic& costLogic);

    /// For free, after a video.
    static void ForceBuy(const PlayerBuffAsset& asset);
};

}  // namespace game
