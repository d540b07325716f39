/*
 * Opens and closes the shop window as the game mode changes, and passes the chest's state on as a
 * notification. Show and Hide are static and work on the single instance; both go through
 * SetShown, which keeps the flag, the object and the chest in step. The chest is optional, and
 * without it the notification is not updated here.
 */
#include "game/ui/shop/ShopUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/content/Fields.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/AdsBannerLogic.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/shop/ShopChest.h"

namespace game {

namespace {

engine::Global<bool> statusNotification;

}  // namespace

void ShopUI::Show(std::string_view source) {
    ShopUI& shop = Instance();
    shop._source = source;
    shop.SetShown(true);
    // SetShown has already told the chest that it is visible when its view is updated.
    if (shop._shopChest) shop._shopChest->UpdateView();
    AdsBannerLogic::HideBanner();
    shop.ResetScroll();
    UIFactory::Instance().SetIsWindowShown(shop, true);
}

void ShopUI::Hide() {
    ShopUI& shop = Instance();
    shop.SetShown(false);
    AdsBannerLogic::TryShowBanner();
    UIFactory::Instance().SetIsWindowShown(shop, false);
}

bool ShopUI::StatusNotification() {
    return *statusNotification;
}

void ShopUI::Describe(engine::Fields& fields) {
    fields.Required("_closeButton", _closeButton);
    fields.Optional("_shopChest", _shopChest);
    fields.Required("_scroll", _scroll);
    fields.Optional("_startYLocalPositionScrollContent", _startYLocalPositionScrollContent);
}

void ShopUI::Init() {
    Listen(_closeButton->OnClick, [] {
        Hide();
        GameModeManager::StartPlay();
    });
    if (_shopChest) {
        Listen(_shopChest->OnChestReady, [] { OnChangeStatusNotification.Raise(true); });
        Listen(_shopChest->OnOpenChest, [this] { UpdateStatusNotification(); });
        // Both listeners are attached before Setup, so an event raised during it would reach them.
        _shopChest->Setup(std::string(WindowUIId));
        UpdateStatusNotification();
    }

    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) { OnModeUpdated(mode); });
    OnModeUpdated(GameModeManager::Mode());
    // Set only after the first mode update, so a start outside mode Shop still runs Hide and
    // switches the object off, although _isShow is false.
    _isInit = true;
}

void ShopUI::OnModeUpdated(GameMode mode) {
    if (mode == GameMode::Shop) return Show(MainButtonSource);
    // Hiding asks for an interstitial, so it is not repeated.
    if (_isShow || !_isInit) Hide();
}

void ShopUI::SetShown(bool isShown) {
    _isShow = isShown;
    Owner().SetActive(isShown);
    if (_shopChest) _shopChest->SetVisible(isShown);
}

void ShopUI::ResetScroll() {
    engine::Vec3 position = _scroll->Content().LocalPosition();
    position.y = _startYLocalPositionScrollContent;
    _scroll->Content().SetLocalPosition(position);
}

// Needs the chest; Init calls it, and hooks it up, only where there is one.
void ShopUI::UpdateStatusNotification() {
    *statusNotification = _shopChest->IsReady();
    OnChangeStatusNotification.Raise(*statusNotification);
}

}  // namespace game
