/*
 * Builds game set-ups out of YAML text and gives tests short ways to read and work the running
 * game. The With functions take a set-up by value, write one content entry and return the set-up,
 * so they can be nested; an earlier entry at the same path is replaced.
 */
#include "support/game/Screens.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "game/combat/damage/DamageManager.h"
#include "game/economy/items/InventoryManager.h"
#include "game/services/offers/RVButton.h"

namespace support {

GameSetup WithAds(GameSetup setup, std::string_view moreSettings) {
    // The settings are pasted in as text. When there are none, the comma left before the closing
    // brace is still valid YAML.
    setup.content["AdsSettings"] =
        fmt::format("{{kind: AdsSettingsAsset, ShopChestData: {{RewardData: {}}}, {}}}", CoinReward(70), moreSettings);
    return setup;
}

GameSetup WithEagerInterstitials(GameSetup setup) {
    return WithAds(std::move(setup),
                   "StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: 3, "
                   "TimeAfterLastRVToShowInterstitial: 9000000000, TimeIdleToCallInterstitial: 1000");
}

GameSetup WithRestlessInterstitials(GameSetup setup) {
    return WithAds(std::move(setup),
                   "StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: 3, "
                   "InterstitialAdsReloadTime: 0, DelayInterstitialAdsAfterCall: 0, TimeIdleToCallInterstitial: 0, "
                   "TimeAfterLastRVToShowInterstitial: 0");
}

GameSetup WithQuest(GameSetup setup, int miniQuestCount, std::string_view moreFields) {
    std::string steps;
    for (int step = 1; step <= miniQuestCount; ++step) {
        // Three mini-quests pay 10, 20 and 30 coins. The comma after the last one is allowed in a
        // YAML flow list.
        steps += fmt::format("{{Name: Step{}, TargetCount: 2, RewardData: {}}}, ", step, CoinReward(step * 10));
    }
    // ContentFor adds its own endless quest only where this path is free, so this one wins.
    setup.content["QuestAssets/Test"] = fmt::format(
        "{{kind: KillQuestAsset, Id: Test, ArenaSceneName: TestArena, FinishMatchText: Well done, "
        "MiniQuestDatas: [{}], {}}}",
        steps, moreFields);
    return setup;
}

std::string CoinReward(int count) {
    // Doubled braces come out of fmt as single ones, so 70 gives `Count: 70` inside a flow map.
    return fmt::format("{{kind: GiveItemsRewardData, _giveItems: [{{ItemAsset: ItemAssets/Coin, Count: {}}}]}}", count);
}

void AnnounceKills(int count) {
    for (int kill = 0; kill < count; ++kill) {
        // Only the notice is sent; no unit is hit here.
        game::DamageManager::NotifyOnKill(game::CloneSide::Player, game::CloneSide::Enemy1);
    }
}

double Coins() {
    return game::InventoryManager::GetItemCount("Coin");
}

double Gems() {
    return game::InventoryManager::GetItemCount("Gem");
}

bool IsPaused() {
    return engine::Time::Scale() == 0;
}

std::string TextAt(const Stage& stage, std::string_view path) {
    return engine::RichText::Plain(stage.Get<engine::Text>(path).GetText());
}

void TapAt(TestGame& game, std::string_view path) {
    // Tap runs frames until the button can be reached, and throws when that takes too long.
    game.Tap(game.Get<engine::Button>(path));
}

bool IsUp(const Stage& stage, std::string_view path) {
    return stage.At(path).IsActive();
}

bool AdComes(TestGame& game, float seconds) {
    return game.RunUntil([&] { return game.Ads().Card() != nullptr; }, seconds);
}

game::RVButton* ShownOffer(std::string_view placement, std::string_view source) {
    for (game::RVButton* button : engine::World::Current().FindAll<game::RVButton>()) {
        // An empty source matches every button of the placement; the first match that is showing
        // is returned.
        const bool matches = button->Placement() == placement && (source.empty() || button->AdsSource() == source);
        if (matches && button->IsShow()) return button;
    }
    return nullptr;
}

}  // namespace support
