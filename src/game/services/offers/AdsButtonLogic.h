#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class PlayerChecker;
class RVButton;

/// Drives the button of one rewarded offer: when it shows, what it grants and what it reports.
class AdsButtonLogic final : public engine::Tracked {
public:
    /// Hides the button at once. `playerChecker` and `canShowButton` may be empty. A video that outlasts this logic
    /// grants nothing, so the callbacks may point at the logic's owner.
    void Init(RVButton& adsButton, std::function<void()> onAdsView, engine::Ref<PlayerChecker> playerChecker,
              std::function<bool()> canShowButton, std::string placement, std::string source, std::string itemId,
              double value);

    void DoUpdate(float /*deltaTime*/) { UpdateAdsButtonView(); }
    void UpdateAdsButtonView();

    // Before `Init` there is no button, and these do nothing.
    void SetAdditionalText(const std::string& text);
    void SetIcon(const engine::Sprite* sprite);
    void SetValue(double value);
    void SetItemId(std::string itemId);
    void SendImpression() const;

    /// The offer shows, and its tap works, before the rewarded conditions are ready.
    void IgnoreAdsRewardedCondition();

    /// The offer shows outside mode Play too.
    void IgnoreGameMode() { _ignoreGameMode = true; }

    /// The parent for an extra view on the button; empty without a button.
    engine::Ref<engine::Transform> DummyAdditiveViewButton() const;

private:
    bool CanShowAdsButton() const;

    engine::Ref<PlayerChecker> _playerChecker;
    std::function<bool()> _canShowButton;
    std::function<void()> _onAdsView;
    engine::Ref<RVButton> _adsButton;
    bool _withoutAdsRewardedCondition = false;
    bool _ignoreGameMode = false;
};

}  // namespace game
