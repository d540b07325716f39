#include "game/economy/rewards/UpgradeRewardData.h"

#include "engine/content/Fields.h"
#include "game/framework/bootstrap/DestroyController.h"

namespace game {

void UpgradeRewardData::Describe(engine::Fields& fields) {
    fields.Required("_rewardData", _rewardData);
}

void UpgradeRewardData::GiveReward() {
    if (RewardData* reward = GetReward()) reward->GiveReward();
}

RewardData* UpgradeRewardData::GetReward() {
    // An asset's reward outlives the scene, while an unlock logic stops listening with it.
    if (!_clearedBy) {
        _clearedBy = DestroyController::Instance();
        _unlockLogic.emplace().Init(_rewardData, nullptr);
    }
    return _unlockLogic->CurrentData().get();
}

}  // namespace game
