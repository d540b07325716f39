/*
 * Runs one parameterised test over a table of building kinds: it buys the building if it has a
 * place, checks that it works, restarts the game and checks again. A table entry names the
 * building and supplies a function that shows it working. BaseWith derives the game setup from the
 * entry, with a known price and a switch that the test flips to open the sale. Since the check
 * runs twice per game, it must not depend on the first run's leftovers.
 */
#include <functional>
#include <ostream>
#include <vector>

#include "game/combat/equipment/Armor.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/Drone.h"
#include "game/economy/Fixtures.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"

namespace game {

namespace {

// Far more than any sale here should cost, so holding less afterwards proves that something was
// paid.
constexpr double Plenty = 1e6;

/// One kind of building as it stands in the shipped base, and how to see that it works.
struct Kind {
    std::string name;
    // Serves both as the object's name in the scene and as the asset's name under Buildings/.
    std::string path;
    std::function<bool(TestGame& game, const std::string& path)> works;
};

// GoogleTest builds the test names from this output, so every name must be unique and made of
// letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* stream) {
    *stream << kind.name;
}

/// The hero stands on the building's pad until `isDone`, and has paid by then.
bool BuysUntil(TestGame& game, const std::string& path, const std::function<bool()>& isDone) {
    Hold("Gem", Plenty);
    StandAt(game, path + "/Pad");
    // The result is kept so that the hero also leaves the pad after a timeout.
    const bool hasBought = game.RunUntil(isDone, 10);
    StepAway(game);
    return hasBought && Held("Gem") < Plenty;
}

auto SellsBuff(const std::string& id) {
    // The id is captured by value, because the function lives on in the table long after this call
    // has returned.
    return [id](TestGame& game, const std::string& path) {
        const BuffAsset& buff = *engine::Resources::Load<BuffAsset>("BuffAssets/" + id);
        if (!BuysUntil(game, path, [&] { return BuffController::Instance().HasBuff(buff); })) return false;

        // The drone and the suit last until they are destroyed, and would keep the sale closed after the restart.
        if (id == "Drone") DamageManager::Damage(nullptr, *game.Get<Drone>().Data(), 1e9f, {}, false);
        if (id == "Robot") DamageManager::Damage(nullptr, *game.Hero().Data(), 1e9f, {}, false);
        game.RunFor(1);
        return true;
    };
}

/// The hero is one of them.
int FighterCount() {
    return CloneController::Instance().GetCount(CloneSide::Player, CloneTargetType::Clone);
}

bool SpawnsClones(TestGame& game, const std::string& /*path*/) {
    // Three means the hero and two clones.
    return game.RunUntil([] { return FighterCount() >= 3; }, 20);
}

bool SellsGiants(TestGame& game, const std::string& path) {
    return BuysUntil(game, path, [] { return FighterCount() >= 2; });
}

bool SellsShots(TestGame& game, const std::string& path) {
    // Compares with the count before the purchase, since earlier shots may already be included,
    // above all in the second run.
    const double shots = Facade::State().StatisticState.GunShootCount;
    return BuysUntil(game, path, [&] { return Facade::State().StatisticState.GunShootCount > shots; });
}

bool Heals(TestGame& game, const std::string& /*path*/) {
    Health& health = game.Hero().Data()->Health();
    // One hit point leaves room for a heal to show.
    health.Respawn(1);
    return game.RunUntil([&] { return health.CurrentHp() > 1; }, 3);
}

bool HealsOnlyInside(TestGame& game, const std::string& path) {
    // The hero must be outside the zone when this is called. The first try has to run its full 3 s
    // without any healing before he steps in.
    if (Heals(game, path)) return false;
    StandAt(game, path);
    return Heals(game, path);
}

bool YieldsGems(TestGame& game, const std::string& path) {
    Hold("Gem", 0);
    game.MoveHero(game.At(path).GetTransform().Position() - engine::Forward * 1.6f);
    return game.RunUntil([] { return Held("Gem") > 0; }, 30);
}

bool OpensAndShuts(TestGame& game, const std::string& path) {
    const engine::Transform& door = game.At(path + "/Door").GetTransform();
    StandAt(game, path + "/Place");
    // The door sinks below -2 while he stands at its place, and must return to exactly 0 once he
    // leaves.
    if (!game.RunUntil([&] { return door.Position().y < -2; }, 2)) return false;
    StepAway(game);
    return game.RunUntil([&] { return door.Position().y == 0; }, 2);
}

bool ShowsAClone(TestGame& game, const std::string& path) {
    return game.At(path + "/Figure").FindInChildren<Armor>() != nullptr;
}

bool FeedsItsPileOnce(TestGame& game, const std::string& path) {
    // The total must equal this one building's income. A building registered twice, for instance
    // again after the restart, would double it.
    return PassiveIncomeController::Instance().GetCurrentIncomePerSecond(Item("Coin")) ==
           game.Get<AbstractBuilding>(path).Income().Count;
}

const std::vector<Kind> Kinds{
    {"Buff", "WeaponRack", SellsBuff("Blaster")},
    {"CloneBuff", "CloneLab", SellsBuff("CloneRage")},
    {"Drone", "DroneDock", SellsBuff("Drone")},
    {"Robot", "RobotBay", SellsBuff("Robot")},
    {"SpawnClone", "FirstVat", SpawnsClones},
    {"SpawnCloneByTrigger", "BigVat", SellsGiants},
    {"Gun", "Cannon", SellsShots},
    {"HealthRegen", "Clinic", Heals},
    {"HealZone", "HealZone", HealsOnlyInside},
    {"MiningObject", "Quarry", YieldsGems},
    {"MoveDoors", "Gate", OpensAndShuts},
    {"Capsule", "FighterCapsule", ShowsAClone},
    {"Empty", "Mint", FeedsItsPileOnce},
};

/// The shipped base, in which one building costs 10 coins and waits for nothing but the test, and no reward window
/// ever pauses the game.
support::GameSetup BaseWith(const Kind& kind) {
    support::GameSetup setup{.isShipped = true};
    setup.patches["QuestAssets/Kill1"] = "MiniQuestDatas: [{Name: Endless, TargetCount: 1000000}]";
    // The sale stays closed until the test flips Show, so nothing can be bought while the test is
    // still setting up.
    setup.patches["Buildings/" + kind.path] = fmt::format(
        "Cost: {}\nShowPlaceConditions: [{}]\nLockPlaceCondition: null", Items("Coin", 10), Flipped("Show"));
    if (kind.name != "HealZone") return setup;

    // The shipped spring is free, so this one is put up for sale beside it.
    setup.isShipped = false;
    setup.objects = R"(
- name: HealZone
  template: Templates/Buildings/HealZone
  position: [10, 0, 0]
  HealZoneBuilding: {_isBuildByDefault: false, _buildingPlace: Place}
  children: [{name: Place, template: Templates/Buildings/Parts/Place, position: [0, 0, -4]}]
)";
    return setup;
}

class BuildingKinds : public testing::TestWithParam<Kind> {};

TEST_P(BuildingKinds, ArePaidForAndWorkAndWorkAgainAfterARestart) {
    const Kind& kind = GetParam();
    const support::GameSetup setup = BaseWith(kind);
    TestGame game(setup);
    // Shipped buildings sit under Buildings/, while objects added by a setup sit under Test/.
    const std::string path = (setup.isShipped ? "Buildings/" : "Test/") + kind.path;
    const AbstractBuilding& building = game.Get<AbstractBuilding>(path);
    // Compares addresses: the asset patched by name has to be the very one this building uses, or
    // the price set for the test would not apply.
    ASSERT_EQ(engine::Resources::Load<BuildingAsset>("Buildings/" + kind.path), &building.Asset());
    ASSERT_FALSE(building.IsBuilt());

    // Exactly the price, so an empty purse afterwards shows that the full cost was taken.
    Hold("Coin", 10);
    Hold("Gem", 0);
    Flip("Show");
    // A building without a place is not paid for, so the event count below expects no purchase for
    // it.
    if (building.Place()) {
        game.RunFor(0.3f);
        StandAt(game, path + "/Place");
        ASSERT_TRUE(game.RunUntil([&] { return building.IsBuilt(); }, 5));
        EXPECT_EQ(Held("Coin"), 0);
    }
    // The comma after the id keeps a longer id with the same beginning from matching.
    EXPECT_THAT(game.Events("Object purchased {object id: " + kind.path + ","), SizeIs(building.Place() ? 1 : 0));
    StepAway(game);
    game.RunFor(2);
    EXPECT_TRUE(kind.works(game, path));

    game.Restart(3600);
    // Looked up again, because the reference taken above belongs to the game before the restart.
    EXPECT_TRUE(game.Get<AbstractBuilding>(path).IsBuilt());
    EXPECT_TRUE(kind.works(game, path)) << "after the restart";
}

INSTANTIATE_TEST_SUITE_P(All, BuildingKinds, testing::ValuesIn(Kinds), testing::PrintToStringParamName());

}  // namespace

}  // namespace game
