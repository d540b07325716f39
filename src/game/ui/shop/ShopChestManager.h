#pragma once

namespace game {

struct ShopChestData;

/// The saved timing of the shop's free chest.
class ShopChestManager final {
public:
    ShopChestManager() = delete;

    /// Reads the cooldown from the settings; the loading scene calls it.
    static void Load();
    static const ShopChestData& Data();

    /// Seconds until the next free opening; 0 or less when it is ready.
    static int GetTimeLeftCooldownChest();
    static bool CanOpenShopChestForAds();

    /// A free opening starts the cooldown and allows one opening for a video.
    static void IssueRewardForOpeningChest(bool isFree);
};

}  // namespace game
