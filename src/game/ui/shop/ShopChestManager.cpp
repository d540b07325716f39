/*
 * Keeps the timing of the shop's chest in the saved state and pays out its reward. Load must run
 * first, because the time left is worked out from the cooldown it copies out of the settings.
 */
#include "game/ui/shop/ShopChestManager.h"

#include "engine/core/Global.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/GameState.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsSettingsAsset.h"

namespace game {

namespace {

engine::Global<int> cooldown;

ShopChestState& State() {
    return Facade::State().ShopState.ShopChestState;
}

}  // namespace

void ShopChestManager::Load() {
    *cooldown = Data().Cooldown;
}

const ShopChestData& ShopChestManager::Data() {
    return AdsController::Settings().ShopChestData;
}

int ShopChestManager::GetTimeLeftCooldownChest() {
    // Opened at 1000 with a cooldown of 300, the chest has 200 left at 1100 and -100 at 1400.
    const std::int64_t readyTime = ConvertUtil::SaturatingAdd(State().LastOpenTime, *cooldown);
    const std::int64_t timeLeft = ConvertUtil::SaturatingSubtract(readyTime, TimeManager::Timestamp());
    return ConvertUtil::Saturate<int>(static_cast<double>(timeLeft));
}

bool ShopChestManager::CanOpenShopChestForAds() {
    return State().CanOpenForAds;
}

void ShopChestManager::IssueRewardForOpeningChest(bool isFree) {
    // Recorded first: the items may complete a mini-quest, which saves, and that save must not offer them again.
    State().CanOpenForAds = isFree;
    // An opening for a video keeps the old time, so it does not prolong the running cooldown.
    if (isFree) State().LastOpenTime = TimeManager::Timestamp();
    RewardManager::TryGiveReward(Data().RewardData);
}

}  // namespace game
