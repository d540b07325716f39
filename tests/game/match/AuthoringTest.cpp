#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Content.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/roster/NameGenerator.h"
#include "game/match/roster/NameGeneratorAsset.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

/// A world with a name generator whose asset has these fields.
TestWorld WithNames(const std::string& fields) {
    return TestWorld("[{name: Names, NameGenerator: {NameGeneratorAsset: Names}}]",
                     {{"Names", "{kind: NameGeneratorAsset, " + fields + "}"}},
                     RegistryOf<NameGenerator, NameGeneratorAsset>());
}

std::set<std::string> NamesFrom(const std::string& rule) {
    const TestWorld world = WithNames("Rules: ['" + rule + "'], _syllableSets: {a: [Sir_A], b: [b], none: []}");
    NameGenerator::Instance().Init();
    std::set<std::string> names;
    for (int draw = 0; draw < 100; ++draw) names.insert(NameGenerator::Instance().GetNextRandomName());
    return names;
}

TEST(Names, FollowTheTokensOfTheirRule) {
    EXPECT_THAT(NamesFrom("%100a%0b"), ElementsAre("Sir A"));
    EXPECT_THAT(NamesFrom("%50b"), ElementsAre("", "b"));
    EXPECT_THAT(NamesFrom("%100b%100b!%100a"), ElementsAre("bb"));

    EXPECT_THAT([] { NamesFrom("a%100a"); }, ThrowsMessage<std::invalid_argument>("Rule a%100a has incorrect format."));
    EXPECT_THAT([] { NamesFrom("%100none"); }, ThrowsMessage<std::logic_error>("Syllable list for key:none is empty"));
    EXPECT_THROW(NamesFrom("%100unknown"), std::out_of_range);
}

TEST(Names, TheDefaultSyllablesMakeCapitalisedWords) {
    const TestWorld world = WithNames("");
    NameGenerator::Instance().Init();
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_THAT(NameGenerator::Instance().GetNextRandomName(), MatchesRegex("[A-Z][a-z]{4,}"));
    }
}

TEST(MatchAuthoring, TheContentCheckKnowsTheRules) {
    const std::string quest = "Id: Twin, ArenaSceneName: ArenaMeadow";
    const std::pair<std::string, std::string> cases[] = {
        {"{kind: QuestsAsset}", "at least one quest"},
        {"{kind: QuestsAsset, QuestAssets: [{kind: KillQuestAsset, " + quest + "}, {kind: BossQuestAsset, " + quest +
             "}]}",
         "another quest with the id \"Twin\""},
        {"{kind: KillQuestAsset, Id: A, ArenaSceneName: Nowhere}", "no scene \"Nowhere\""},
        {"{kind: KillQuestAsset, Id: A, ArenaSceneName: Loading}", "with an Arena"},
        {"{kind: BossQuestAsset, " + quest + ", MiniQuestDatas: [{TargetCount: 1}]}", "one boss for each mini-quest"},
        {"{kind: BossQuestAsset, " + quest + ", BossQuestDatas: [{Name: Spare, MaxHp: 1}]}", "has 1 for 0"},
        {"{kind: BossQuestAsset, " + quest + ", MiniQuestDatas: [{TargetCount: 2}]}", "TargetCount of 1"},
        {"{kind: AidKitBuffAsset, Id: Robot}", "another buff has the id \"Robot\""},
        {"{kind: EnemyViewsAsset, Views: [], AvatarIcons: []}", "each of the 4 enemy sides"},
        {"{kind: SpawnCloneBuildingAsset, Id: Stray, Prefab: Templates/Units/Clone, CloneSide: None, "
         "CloneTargetType: Clone, SpawnInterval: 4}",
         "CloneSide must name a side"}};

    Content content;
    for (const auto& [yaml, mistake] : cases) content[fmt::format("Case{}", content.size())] = yaml;
    TestWorld world("[]", content, app::MakeRegistry(), app::ContentDirectory());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        engine::Mistakes mistakes;
        engine::Resources::Load<engine::Asset>(fmt::format("Case{}", index))->Check(mistakes);
        EXPECT_THAT(world.log.TakeErrors(), Contains(HasSubstr(cases[index].second)));
    }
}

TEST(MatchAuthoring, ARivalsSpawnerNamesASide) {
    TestWorld world("[]", {{"Spawner", "{EnemySpawner: {_cloneSide: None, _cloneSpawnPoint: .}}"}}, app::MakeRegistry(),
                    app::ContentDirectory());
    engine::Mistakes mistakes;
    engine::Resources::LoadTemplate<EnemySpawner>("Spawner")->Check(mistakes);
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("_cloneSide must name a side")));
}

}  // namespace
}  // namespace game
