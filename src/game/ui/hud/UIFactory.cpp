/*
 * Places buttons and windows from prefabs and tracks which windows are open. The `Create` methods
 * place an object and initialise it before returning it; the two window methods log and return
 * null when their setup is incomplete. `SetIsWindowShown` keeps the list that `IsWindowShown`
 * reads, and reports to `AdsInterstitialTriggers` when a hide leaves it empty.
 */
#include "game/ui/hud/UIFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/match/roster/MatchInfoUI.h"
#include "game/services/ads/AdsInterstitialTriggers.h"
#include "game/services/ads/FakeInterstitialUI.h"
#include "game/services/ads/FakeRewardedVideoUI.h"
#include "game/services/offers/ProgressRVButton.h"
#include "game/ui/shop/ShopUI.h"

namespace game {

namespace {

// These names serve both `Describe` and the error logs, so a message names the field exactly as it
// is configured.
constexpr std::string_view HolderField = "_holderWindows";
constexpr std::string_view InterstitialWindowField = "_fakeInterstitialWindowPrefab";
constexpr std::string_view RewardedWindowField = "_fakeRewardedVideoWindowPrefab";

template <class Handle>
bool CheckIsSet(const Handle& handle, std::string_view field) {
    if (!handle) engine::Log::Error("UIFactory: {} is null", field);
    return static_cast<bool>(handle);
}

template <class T>
T& PlaceAndInit(const engine::Template<T>& prefab, const engine::Ref<engine::Transform>& parent) {
    T& placed = prefab.Place({.parent = parent});
    placed.Init();
    return placed;
}

template <class Window>
Window* TryPlaceWindow(const engine::Template<Window>& prefab, std::string_view prefabField,
                       const engine::Ref<engine::Transform>& holder) {
    // The holder is checked first, so if it is missing only that is logged and the prefab is not
    // looked at.
    if (!CheckIsSet(holder, HolderField) || !CheckIsSet(prefab, prefabField)) return nullptr;
    return &PlaceAndInit(prefab, holder);
}

}  // namespace

void UIFactory::Describe(engine::Fields& fields) {
    fields.Optional(HolderField, _holderWindows);
    fields.Optional(InterstitialWindowField, _fakeInterstitialWindowPrefab);
    fields.Optional(RewardedWindowField, _fakeRewardedVideoWindowPrefab);
    fields.Required("_RVButtonPrefab", _RVButtonPrefab);
    fields.Required("_adsBuffButtonPrefab", _adsBuffButtonPrefab);
    fields.Required("_parentAdsBuffButton", _parentAdsBuffButton);
    fields.Required("_adsRewardButtonPrefab", _adsRewardButtonPrefab);
    fields.Required("_parentAdsRewardButton", _parentAdsRewardButton);
    fields.Required("_adsChestButtonPrefab", _adsChestButtonPrefab);
    fields.Required("_parentAdsChestButton", _parentAdsChestButton);
}

void UIFactory::Init() {
    // The result is ignored on purpose of going on: a missing holder is logged early, and only the
    // windows that need it fail later.
    CheckIsSet(_holderWindows, HolderField);
    MatchInfoUI::Instance().Init();
    ShopUI::Instance().Init();
}

bool UIFactory::IsWindowShown() const {
    // A handle that has become empty does not count as an open window.
    return std::ranges::any_of(_shownWindows, [](const auto& window) { return static_cast<bool>(window); });
}

void UIFactory::SetIsWindowShown(const engine::Component& window, bool isShown) {
    const engine::Ref<const engine::Component> handle = window;
    // Empty handles are dropped along with the window's own entry, so a window reported as shown
    // twice is held once and one hide is enough.
    std::erase_if(_shownWindows, [&](const auto& shown) { return !shown || shown == handle; });
    if (isShown) return _shownWindows.push_back(handle);
    // With A and B open, hiding A leaves B and triggers nothing; hiding B empties the list and
    // makes the call.
    if (_shownWindows.empty()) AdsInterstitialTriggers::Instance().TryCallInterstitialAfterHideWindow();
}

UIFactory::WorldButton UIFactory::CreateAdsButton(engine::Transform& followPoint) const {
    // The prefab is a whole object with the button somewhere among its children, so both are
    // returned: the button to use, and the object that holds it.
    engine::Object& canvas = _RVButtonPrefab.Place();
    RVButton* button = canvas.FindInChildren<RVButton>();
    // A prefab without the button is a setup error that no caller can work around, hence an
    // exception and not a null.
    if (button == nullptr) throw std::logic_error("UIFactory: _RVButtonPrefab has no RVButton");
    button->Init(followPoint);
    return {*button, canvas};
}

ProgressRVButton& UIFactory::CreateAdsRewardButton() const {
    return PlaceAndInit(_adsRewardButtonPrefab, _parentAdsRewardButton);
}

RVButton& UIFactory::CreateAdsBuffButton() const {
    return PlaceAndInit(_adsBuffButtonPrefab, _parentAdsBuffButton);
}

RVButton& UIFactory::CreateAdsChestButton() const {
    return PlaceAndInit(_adsChestButtonPrefab, _parentAdsChestButton);
}

// The result is null when the holder or the prefab is not set, so callers have to check it. The
// same holds for `CreateFakeRewardedVideoWindow`.
FakeInterstitialUI* UIFactory::CreateFakeInterstitialWindow() const {
    return TryPlaceWindow(_fakeInterstitialWindowPrefab, InterstitialWindowField, _holderWindows);
}

FakeRewardedVideoUI* UIFactory::CreateFakeRewardedVideoWindow() const {
    return TryPlaceWindow(_fakeRewardedVideoWindowPrefab, RewardedWindowField, _holderWindows);
}

}  // namespace game
