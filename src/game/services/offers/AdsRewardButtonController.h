#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/helpers/WeightData.h"
#include "game/services/offers/AdsButtonLogic.h"
#include "game/services/offers/TimedOffer.h"

namespace game {

class ConditionData;
class ProgressRVButton;
class RewardData;

/// One reward that the HUD's reward button may offer.
class AdsRewardButtonData {
public:
    void Describe(engine::Fields& fields);

    /// Starts waiting for `Condition`, which need only hold once.
    void Init();
    bool IsReady() const { return _conditionSubscriber && _conditionSubscriber->IsReady(); }

    std::shared_ptr<ConditionData> Condition;
    const engine::Sprite* Icon = nullptr;
    std::shared_ptr<RewardData> Reward;

private:
    std::shared_ptr<ConditionSubscriber> _conditionSubscriber;  ///< On the heap, so that the record can be moved.
};

/// Every so often, offers a random reward for a video on the HUD.
class AdsRewardButtonController final : public Singleton<AdsRewardButtonController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

private:
    void OnFrame(float deltaTime) override;

    bool CanStartOffer() const;
    void StartOffer();
    const AdsRewardButtonData* PickOffer() const;
    void GiveReward();

    TimedOffer _offer{10};
    std::string _adsPlacement = "reward_button";
    std::string _adsSource = "reward_button";
    std::shared_ptr<ConditionData> _activeCondition;
    std::vector<WeightData<AdsRewardButtonData>> _rewards;
    float _notFindRandomRewardCooldown = 1;

    ConditionSubscriber _conditionSubscriber;
    AdsButtonLogic _adsButtonLogic;
    engine::Ref<ProgressRVButton> _adsButton;
    std::shared_ptr<RewardData> _currentReward;
};

}  // namespace game
