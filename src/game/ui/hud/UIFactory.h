#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"

namespace game {

class FakeInterstitialUI;
class FakeRewardedVideoUI;
class ProgressRVButton;
class RVButton;

/// Makes the buttons of rewarded offers and the editor's ad windows, and knows whether a modal window is open.
class UIFactory final : public Singleton<UIFactory> {
public:
    /// A button that follows a point of the world, and the canvas of its own that it sits on.
    struct WorldButton {
        RVButton& button;
        engine::Object& canvas;
    };

    void Describe(engine::Fields& fields) override;

    void Init();

    /// Whether any of the modal windows (finish, mini-quest reward, settings, shop) is shown.
    bool IsWindowShown() const;

    /// A modal window says that it shows or hides. The flag stays set while any window is shown, since one window can
    /// hide beneath another (the settings give way to the finish window). A window that hides while no other is
    /// shown asks for an interstitial, also when it was not shown itself.
    void SetIsWindowShown(const engine::Component& window, bool isShown);

    WorldButton CreateAdsButton(engine::Transform& followPoint) const;
    ProgressRVButton& CreateAdsRewardButton() const;
    RVButton& CreateAdsBuffButton() const;
    RVButton& CreateAdsChestButton() const;

    // Without a holder or a template these log an error and give null.
    FakeInterstitialUI* CreateFakeInterstitialWindow() const;
    FakeRewardedVideoUI* CreateFakeRewardedVideoWindow() const;

private:
    engine::Ref<engine::Transform> _holderWindows;
    engine::Template<FakeInterstitialUI> _fakeInterstitialWindowPrefab;
    engine::Template<FakeRewardedVideoUI> _fakeRewardedVideoWindowPrefab;
    engine::Template<> _RVButtonPrefab;
    engine::Template<RVButton> _adsBuffButtonPrefab;
    engine::Ref<engine::Transform> _parentAdsBuffButton;
    engine::Template<ProgressRVButton> _adsRewardButtonPrefab;
    engine::Ref<engine::Transform> _parentAdsRewardButton;
    engine::Template<RVButton> _adsChestButtonPrefab;
    engine::Ref<engine::Transform> _parentAdsChestButton;
    std::vector<engine::Ref<const engine::Component>> _shownWindows;  ///< A window that is gone no longer counts.
};

}  // namespace game
