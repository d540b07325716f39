/*
 * Handles whatever stands between the bot and play, and picks offers and windows to open from the
 * HUD. Attend goes from ads through consent, tutorial messages and rewards to the mode windows,
 * and deals with the first it finds. HasRead times the current window by name, so that buttons are
 * tapped after a pause for reading. Browse makes at most one successful tap a call and notes it in
 * the diary, which spaces out the next.
 */
#include "playtest/Menus.h"

#include "engine/canvas/Button.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/core/Facade.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/modes/StartModeButton.h"
#include "game/match/tutorial/UITutorialWindow.h"
#include "game/services/offers/RVButton.h"
#include "game/ui/quests/FinishMatchUI.h"
#include "game/ui/quests/MiniQuestRewardWindowUI.h"
#include "game/ui/shop/ShopButtonUI.h"
#include "game/ui/shop/ShopChest.h"
#include "game/ui/shop/ShopUI.h"
#include "game/ui/views/GDPRWindowUI.h"
#include "game/ui/windows/BuyPotionItemUI.h"
#include "game/ui/windows/SettingsUI.h"
#include "game/ui/windows/StartPlayModeButton.h"
#include "platform/ads/AdStandIn.h"
#include "platform/ads/AdViews.h"
#include "playtest/Diary.h"
#include "playtest/Hands.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

using engine::Button;
using game::GameMode;

constexpr double ReadingTime = 1.5;
constexpr double PictureDelay = 1.2;

/// A window that does not give what it offers, a video that will not load for one, is closed after this long.
constexpr double Patience = 4;

constexpr double BetweenVideos = 90;  ///< Of one placement.
// Seconds, some thirty years, so what is put off for this long does not come due again within a
// run.
constexpr double Never = 1e9;

}  // namespace

// A change of name restarts the clock: a window first seen at 10 seconds counts as read from 11.5.
// Two windows in a row with the same name would share one clock unless _window is cleared between
// them.
bool Menus::HasRead(const std::string& window) {
    if (window != _window) {
        _window = window;
        _windowSince = _diary.Now();
        _diary.Meet(window, PictureDelay);
    }
    return _diary.Now() - _windowSince >= ReadingTime;
}

bool Menus::Attend(const Survey& survey, const platform::AdStandIn& ads) {
    if (const platform::AdCard* card = ads.Card()) {
        const bool hasRead = HasRead(card->IsRewarded() ? "video" : "interstitial");
        // A rewarded video is closed only after its reward is earned; an interstitial needs just
        // the reading time.
        if (hasRead && (!card->IsRewarded() || card->HasEarnedReward())) Hands::Tap(card->CloseButton());
        return true;
    }
    if (const auto* consent = survey.First<game::GDPRWindowUI>()) {
        if (HasRead("consent window")) Hands::Tap(Wired<Button>(*consent, "okButton"));
        return true;
    }
    if (const auto* message = survey.First<game::UITutorialWindow>()) {
        // The next message has the same name, so the name is cleared after a tap that lands, and
        // that message gets its own reading time.
        if (HasRead("tutorial message") && Hands::Tap(Wired<Button>(*message, "_closeBtn"))) _window.clear();
        return true;
    }
    if (AttendRewards(survey) || AttendModes(survey)) return true;

    // With nothing open the name is forgotten, so the same window is timed afresh when it comes
    // back.
    _window.clear();
    return false;
}

bool Menus::AttendRewards(const Survey& survey) {
    if (const auto* finish = survey.First<game::FinishMatchUI>()) {
        if (HasRead("finish window")) CollectReward(*finish);
        return true;
    }
    if (const auto* reward = survey.First<game::MiniQuestRewardWindowUI>()) {
        if (HasRead("reward window")) CollectReward(*reward);
        return true;
    }
    return false;
}

void Menus::CollectReward(const engine::Component& window) const {
    for (const Button* button : window.Owner().FindAllInChildren<Button>()) {
        const auto* offer = button->Owner().FindInParents<game::RVButton>();
        // Plain buttons are tapped in any case, those that belong to a video offer only when
        // videos are watched and the offer is showing.
        if (offer == nullptr || (_watchesVideos && offer->IsShow())) Hands::Tap(*button);
    }
}

bool Menus::AttendModes(const Survey& survey) {
    const GameMode mode = game::GameModeManager::Mode();
    if (mode == GameMode::None || mode == GameMode::Play) return false;
    // In the Finish mode it just waits, since AttendRewards has already looked for the finish
    // window.
    if (mode == GameMode::Finish || !HasRead(engine::NameOf(mode) + " window")) return true;

    // Counted from the opening, so after 1.5 seconds of reading there are 2.5 left for chests and
    // potions before the windows are closed.
    const bool isPatient = _diary.Now() - _windowSince < Patience;
    if (isPatient && (TryOpenChest(survey) || TryBuyPotion(survey))) return true;

    for (const auto* shop : survey.All<game::ShopUI>()) Hands::Tap(Wired<Button>(*shop, "_closeButton"));
    for (const auto* settings : survey.All<game::SettingsUI>()) Hands::Tap(Wired<Button>(*settings, "_closeButton"));
    for (const auto* back : survey.All<game::StartPlayModeButton>()) Hands::Tap(Wired<Button>(*back, "_button"));
    return true;
}

bool Menus::TryOpenChest(const Survey& survey) const {
    const auto* chest = survey.First<game::ShopChest>();
    if (chest == nullptr) return false;
    const bool opensForVideo = _watchesVideos && game::Facade::State().ShopState.ShopChestState.CanOpenForAds;
    return (chest->IsReady() || opensForVideo) && Hands::Tap(chest->OpenButton());
}

bool Menus::TryBuyPotion(const Survey& survey) const {
    const game::BuyPotionItemUI* choice = nullptr;
    for (const auto* row : survey.All<game::BuyPotionItemUI>()) {
        if (!game::BuyManager::CanBuy(*row->BuffAsset())) continue;
        // With videos, the last row that cannot be afforded wins, even over one that can: for rows
        // affordable, short, affordable, short it is the fourth. Without videos it is the first
        // affordable row.
        if (row->IsAffordable() ? choice == nullptr : _watchesVideos) choice = row;
    }
    return choice != nullptr && Hands::Tap(choice->Button());
}

void Menus::Browse(const Survey& survey) {
    for (const auto* offer : survey.All<game::RVButton>()) {
        if (!offer->IsShow()) continue;
        _diary.Meet("offer of " + offer->Placement());
        // The tap comes last in the test, so an offer is put off only if its button was really
        // hit; a covered one is tried again at the next call.
        if (!_watchesVideos || !_diary.IsDue(offer->Placement()) || !Hands::Tap(offer->Button())) continue;
        return _diary.PutOff(offer->Placement(), BetweenVideos);
    }

    // The shop and the settings are opened once, when the first match is well under way.
    if (game::Facade::State().QuestsState.MiniQuestIndex == 0) return;
    for (const auto* shop : survey.All<game::ShopButtonUI>()) {
        if (_diary.IsDue("shop") && Hands::Tap(Wired<Button>(*shop, "_button"))) return _diary.PutOff("shop", Never);
    }
    for (const auto* opener : survey.All<game::StartModeButton>()) {
        const std::string mode = engine::NameOf(opener->StartGameMode());
        if (_diary.IsDue(mode) && Hands::Tap(Wired<Button>(*opener, "_button"))) return _diary.PutOff(mode, Never);
    }
}

}  // namespace playtest
