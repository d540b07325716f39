#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/services/offers/AdsButtonLogic.h"

namespace engine {
class Button;
class Fields;
}  // namespace engine

namespace game {

class FadeBackgroundUI;
class IChangeSortingOrder;
class IQuestView;
class MiniQuestsProgressUI;
class ProgressRVButton;
class RewardItemCell;

/// The elements and timings of a window that hands out a mini-quest's reward.
struct MiniQuestRewardWindowData {
    void Describe(engine::Fields& fields);

    engine::Ref<game::RewardItemCell> RewardItemCell;
    engine::Ref<ProgressRVButton> AdsRewardButton;
    engine::Ref<engine::Button> GeneralRewardButton;
    engine::Ref<game::FadeBackgroundUI> FadeBackgroundUI;
    float AdsButtonTime = 3;
    float HideAdsButtonTime = 1;  ///< Between the end of the video's offer and the free button.
    std::string Placement = "mini_quest_reward";
    std::string Source = "mini_quest_reward";
};

/// What the reward window and the finish window share: the tripled reward is offered for a video for a few seconds,
/// and then the plain one for free.
class MiniQuestRewardLogic final {
public:
    /// Only the first call counts.
    void Init(const MiniQuestRewardWindowData& data, std::function<void()> onGeneralButtonClicked,
              std::function<void()> onRewardVideoComplete, bool ignoreGameMode);
    bool IsInit() const { return _isInit; }

    void SetContent(std::shared_ptr<IQuestView> questView, engine::Ref<IChangeSortingOrder> changeSortingOrder,
                    engine::Ref<MiniQuestsProgressUI> miniQuestsProgress);

    void OnShow();

    /// Takes unscaled time, since the game is paused behind the window.
    void DoUpdate(float deltaTime);
    void Clear();

private:
    void UpdateRewardCell();
    void UpdateAdsOffer(float deltaTime);
    void OnRewardVideoComplete();
    void OnGeneralButtonClicked();

    MiniQuestRewardWindowData _data;
    std::shared_ptr<IQuestView> _questView;
    AdsButtonLogic _adsButtonLogic;
    std::function<void()> _onGeneralButtonClicked;
    std::function<void()> _onRewardVideoComplete;
    bool _canShowAdsButton = false;
    float _currentAdsTime = 0;  ///< Seconds left of the video's offer.
    bool _isInit = false;
    WaitTimeLogic _showGeneralButtonLogic;
    engine::Ref<IChangeSortingOrder> _changeSortingOrder;
    engine::Ref<MiniQuestsProgressUI> _miniQuestsProgress;
    engine::Subscription _generalButtonClick;
};

}  // namespace game
