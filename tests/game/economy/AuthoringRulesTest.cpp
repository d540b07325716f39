/*
 * Adds deliberately broken content files to the shipped game and checks that Library::CheckAll
 * reports the expected mistake for each of them and nothing else. The cases pair a YAML text with
 * a part of its message, and all of them are checked in a single pass.
 */
#include <utility>
#include <vector>

#include "engine/content/Library.h"
#include "game/economy/Fixtures.h"

namespace game {

namespace {

TEST(EconomyContent, BrokenRulesAreReported) {
    const std::string purse =
        "{template: Templates/PickUps/Coin, AbstractPickUpItem: {_data: {IsNeedSave: true, SaveId: Purse}}}";
    const std::string pile =
        "{ItemAsset: ItemAssets/Gem, PlayerChecker: Heap, Text: Tray/Rate/Text, MaxInfoObject: Full}";
    // Leaves its list and braces open, so each case that uses it has to close them after its
    // piles.
    const std::string piles = "{template: Templates/Buildings/Pile, PassiveIncomeController: {_passiveIncomeDatas: [";

    // Each file sorts after the shipped ones, so it is the one that a clash is reported for.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{kind: ItemAsset, Id: Coin, TextSpriteName: Coin}", "the Id 'Coin' is taken by ItemAssets/Coin"},
        {"{kind: ItemAsset, Id: Shell, TextSpriteName: Seashell}", "Seashell"},
        {"{kind: EmptyBuildingAsset, Id: Cannon}", "the Id 'Cannon' is taken by Buildings/Cannon"},
        {"{kind: EmptyBuildingAsset, Id: Hut, SaveBuildingType: None}", "must be Always or Match"},
        {"{children: [" + purse + ", " + purse + "]}", "has the same SaveId"},
        {"{template: Templates/PickUps/Coin, AbstractPickUpItem: {_data: {IsNeedSave: true}}}", "needs a SaveId"},
        {piles + pile + ", " + pile + "]}}", "more than one income pile for 'Gem'"},
        {piles + pile +
             "]}, children: [{template: Templates/Buildings/Works, EmptyBuilding: {_asset: Buildings/Mint}}]}",
         "yields 'Coin', which has no pile"},
    };
    // The shipped content is needed because several cases clash with its assets.
    support::GameSetup setup{.isShipped = true, .staysInLoading = true};
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [yaml, mistake] : cases) {
        // The number of expectations so far doubles as the file number, giving Wrong0, Wrong1 and
        // so on. It must be read before the push below.
        setup.content[fmt::format("Wrong{}", expected.size())] = yaml;
        expected.push_back(HasSubstr(mistake));
    }

    TestGame game(setup);
    engine::Library::Current().CheckAll();
    // The match is complete in both directions: a case that reports nothing, or reports twice,
    // fails the test, as does any other logged error. The order does not matter.
    EXPECT_THAT(game.log.TakeErrors(), testing::UnorderedElementsAreArray(expected));
}

}  // namespace

}  // namespace game
