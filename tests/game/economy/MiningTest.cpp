/*
 * Plays through mining nodes: what a hit pays, when a mined node comes back and what a one-time
 * node remembers. The keeper tests build their scene with WithNodes and start it with StartKeeper,
 * then hit nodes as the hero and let the respawn delay of 2 s pass. Counts of MiningObject cover
 * active nodes, so a hidden node drops out of them.
 */
#include <vector>

#include "game/economy/Fixtures.h"
#include "game/economy/mining/MiningController.h"

namespace game {

namespace {

/// A keeper of three nodes with 10 hit points, set up by hand as the arena would.
support::GameSetup WithNodes(int activeCount, const std::string& fields = "") {
    // The extra fields land inside the MiningObject of node A, and B and C take them over through
    // the YAML anchor with their own names.
    return {.objects = fmt::format(R"(
- name: Keeper
  MiningController: {{_miningObjects: [A, B, C], _maxActiveMiningObjectsCount: {}, _respawnMiningObjectDelay: 2}}
  active: false
  children:
    - &node {{name: A, template: Templates/OreNode, position: [20, 0, 20], MiningObject: {{_maxHp: 10, {}}}}}
    - {{<<: *node, name: B}}
    - {{<<: *node, name: C}}
)",
                                   activeCount, fields)};
}

MiningController& StartKeeper(const TestGame& game) {
    MiningController& keeper = game.Get<MiningController>("Test/Keeper");
    // Init has to come before activation, which is why the scene holds the keeper inactive.
    keeper.Init();
    keeper.Owner().SetActive(true);
    return keeper;
}

TEST(Mining, PaysTheWholeHitPointsThatThePlayersSideRemoves) {
    const TestGame game(WithNodes(1));
    const MiningObject& node = *StartKeeper(game).ActiveMiningObjects().front();

    // Damage without an attacker removes 1.5 of the 10 points and pays nothing. The hero's hits
    // then take 8.5 to 6, to 2 and to 0, paying 2, 4 and 2: the last blow of 4 pays for the 2
    // points that were left.
    DamageManager::Damage(nullptr, *node.Data(), 1.5f, {}, false);
    std::vector<double> held;
    for (const float damage : {2.5f, 4.0f, 4.0f}) {
        HeroHits(game, node, damage);
        held.push_back(Held("Ore"));
    }
    EXPECT_THAT(held, ElementsAre(2, 6, 8));
    EXPECT_FALSE(node.Owner().IsActive());
}

TEST(Mining, AFinalBlowPaysUnlessTheNodeWasTakenAway) {
    const TestGame game(WithNodes(2, "_isGiveResourcesByDamage: false, _dieResourceCount: 6"));
    const auto nodes = StartKeeper(game).ActiveMiningObjects();

    HeroHits(game, *nodes[0], 9);
    // Hiding by force counts as taking the node away, so its 6 ore are not paid.
    nodes[1]->ForceHide();
    EXPECT_EQ(Held("Ore"), 0);
    HeroHits(game, *nodes[0], 9);
    EXPECT_EQ(Held("Ore"), 6);
    EXPECT_THAT(game.All<MiningObject>(), IsEmpty());
}

TEST(Mining, TheKeeperReplacesAMinedNodeAfterItsDelay) {
    TestGame game(WithNodes(2));
    const MiningController& keeper = StartKeeper(game);
    HeroHits(game, *keeper.ActiveMiningObjects().front(), 10);

    // 1.9 s is just short of the delay and the next 0.2 s pass it.
    game.RunFor(1.9f);
    EXPECT_THAT(game.All<MiningObject>(), SizeIs(1));
    game.RunFor(0.2f);
    EXPECT_THAT(game.All<MiningObject>(), SizeIs(2));
}

TEST(Mining, ANodeMinedOutBeforeItShowsIsNotShownDead) {
    // Four are allowed but three exist, so no spare node can fill the gap and blur the counts.
    TestGame game(WithNodes(4));
    const MiningObject& node = *StartKeeper(game).ActiveMiningObjects().front();
    HeroHits(game, node, 10);
    game.RunFor(1);
    // This hit lands while the node waits to return. At 2.5 s the first delay is over, yet two
    // nodes show; at 3.5 s the delay counted from this hit is over too and the third is back.
    HeroHits(game, node, 10);

    game.RunFor(1.5f);
    EXPECT_THAT(game.All<MiningObject>(), SizeIs(2));
    game.RunFor(1);
    EXPECT_THAT(game.All<MiningObject>(), SizeIs(3));
}

TEST(Mining, AOneTimeNodeReturnsWholeUntilItIsMinedOut) {
    TestGame game({.objects = "[{name: Find, position: [20, 0, 20], Guid: {_id: find}, OneTimeMiningObject: {_guid: ., "
                              "_miningObject: Node, _showConditionData: " +
                              Flipped("Show") + "}, children: [{name: Node, template: Templates/GemNode}]}]"});
    EXPECT_FALSE(IsShown(game, "Test/Find/Node"));
    Flip("Show");
    // One point of damage is not kept over the restart, but the node stays revealed without
    // another Flip.
    HeroHits(game, game.Get<MiningObject>(), 1);

    game.Restart();
    EXPECT_TRUE(IsShown(game, "Test/Find/Node"));
    EXPECT_TRUE(game.Get<MiningObject>().Data()->Health().IsFullHp());
    HeroHits(game, game.Get<MiningObject>(), 1e6f);

    game.Restart();
    EXPECT_FALSE(IsShown(game, "Test/Find/Node"));
}

}  // namespace

}  // namespace game
