/*
 * Replays one endless match on a map that is reloaded every round and checks that nothing is left
 * over from earlier rounds. Each round takes a census of live objects, subscriptions, scheduled
 * tasks and heap bytes right after the reload, before any fighting, so that all censuses describe
 * the same moment. The third census is then compared with the last: the three counts must be
 * equal, and the heap may grow by 1 MiB at most.
 */
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/scene/Scheduler.h"
#include "game/combat/units/Clone.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/core/Facade.h"
#include "support/FullSize.h"
#include "support/game/TestGame.h"

namespace app {
namespace {

// The default initializers take the readings, so making a Census is the measurement.
struct Census {
    std::size_t objects = engine::Object::LiveCount();
    std::size_t subscriptions = engine::Subscription::LiveCount();
    std::size_t tasks = engine::Scheduler::Current().TaskCount();
    std::size_t bytes = ::mallinfo2().uordblks;
};

/// The second kill quest with its waves and hazards, made endless so that every round is the same match.
support::GameSetup EndlessMatch() {
    return {.content = {{"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [QuestAssets/Kill2]}"}},
            .patches = {{"QuestAssets/Kill2", "MiniQuestDatas: [{Name: Endless, TargetCount: 1000000}]"},
                        {"AdsSettings", "StartCooldownInterstitialAdsFirstTime: 1000000"}},
            .isShipped = true};
}

TEST(Soak, NothingPilesUpOverBattlesAndMapReloads) {
    const int reloads = support::ShortOrFull(5, 50);
    const float secondsPerRound = support::ShortOrFull(15.0f, 144.0f);
    // There must be at least two more rounds than this: with 3 rounds, early and late would be the
    // same census. The short run compares rounds 2 and 4 of its 5.
    constexpr int WarmUpRounds = 2;
    constexpr std::size_t MemorySlack = 1 << 20;

    support::TestGame game(EndlessMatch());
    game::Facade::State().TutorialState.CompletedTutorialSequenceNames.emplace_back("FirstSteps");
    for (const auto* building : engine::Resources::LoadAll<game::BuildingAsset>("Buildings")) {
        game::BuyManager::TryForceBuy(*building);
    }

    // Chance decides which rivals open with a leader, so every round gets the same luck.
    const engine::Subscription sameLuck =
        engine::World::Current().OnSceneLoaded.Subscribe([](const std::string& /*name*/) { engine::Random::Seed(1); });

    std::vector<Census> counts;
    for (int round = 0; round < reloads; ++round) {
        game.ReloadMap();
        game.Step();
        counts.emplace_back();
        game.RunFor(secondsPerRound);
        EXPECT_FALSE(game.All<game::Clone>().empty());
        // Log lines that were kept would show up as heap growth.
        game.log.ForgetLines();
    }

    const Census& early = counts[WarmUpRounds];
    const Census& late = counts.back();
    fmt::print("objects {} -> {}, subscriptions {} -> {}, tasks {} -> {}, heap {} -> {} bytes\n", early.objects,
               late.objects, early.subscriptions, late.subscriptions, early.tasks, late.tasks, early.bytes, late.bytes);
    EXPECT_EQ(late.objects, early.objects);
    EXPECT_EQ(late.subscriptions, early.subscriptions);
    EXPECT_EQ(late.tasks, early.tasks);
    EXPECT_LE(late.bytes, early.bytes + MemorySlack);
}

}  // namespace
}  // namespace app
