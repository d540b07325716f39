/*
 * Tests the condition system on three levels. The Waiting tests drive subscribers and unlock
 * tables by hand-made switches, the BaseLevel tests look at a level that is itself raised by
 * conditions, and the ConditionKinds tests load the kinds from YAML and compare them before and
 * after progress. Changing a value does not wake those who wait: ConditionManager::UpdateCondition
 * has to be called afterwards. Many of the expected lists record callbacks in order, so they also
 * fix how often and in which sequence callbacks run.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "game/framework/conditions/BaseConditions.h"
#include "game/framework/conditions/BaseLevelController.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/conditions/UnlockLogic.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapAsset.h"
#include "support/TestWorld.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using support::TestGame;
using testing::ElementsAre;

// A condition that a test turns on by hand. Setting isOn announces nothing by itself; Turn does
// both steps.
struct Switch final : ConditionKind<TypeCondition::None> {
    bool IsReady() const override { return isOn; }
    std::string GetTextCondition() const override { return "switch"; }

    bool isOn = false;
};

// Callbacks made by Note write into one shared list, so the order between several subscribers can
// be compared as well.
class Waiting : public testing::Test {
protected:
    std::function<void()> Note(std::string call) {
        // The text is captured by value because the callback runs long after Note has returned.
        // The fixture is captured by pointer and outlives the subscribers, which are locals of the
        // test bodies.
        return [this, call] { calls.push_back(call); };
    }

    static void Turn(Switch& condition) {
        // The switch has to be on before the broadcast, because the subscribers read it during
        // that call.
        condition.isOn = true;
        ConditionManager::UpdateCondition();
    }

    void EndScene() {
        // The step after LoadScene lets the change of scene take place before the test goes on.
        engine::World::Current().LoadScene("Test");
        world.Step();
    }

    // Declared first, so the world exists before the conditions and is destroyed after them.
    support::TestWorld world;
    std::shared_ptr<Switch> first = std::make_shared<Switch>();
    std::shared_ptr<Switch> second = std::make_shared<Switch>();
    std::vector<std::string> calls;
};

TEST_F(Waiting, ASubscriberFiresOnceWhenAllHoldAndNeverAgain) {
    ConditionSubscriber subscriber;
    // The null entry between the switches does not hold the subscriber back. The last argument
    // ties it to the scene, as a later test shows.
    subscriber.Init({first, nullptr, second}, Note("not ready"), Note("completed"), Note("updated"), true);
    Turn(*first);
    EXPECT_FALSE(subscriber.IsReady());
    Turn(*second);
    ConditionManager::UpdateCondition();
    // A subscriber that has completed ignores a new Init: it stays ready although the new switch
    // is off, and none of the new callbacks run.
    subscriber.Init(std::make_shared<Switch>(), Note("not ready"), Note("completed"), Note("updated"), true);

    EXPECT_TRUE(subscriber.IsReady());
    // The first two entries come from Init, the third from the first switch and the last two from
    // the second. In one pass "updated" runs before the verdict, and the extra broadcast adds
    // nothing.
    EXPECT_THAT(calls, ElementsAre("updated", "not ready", "updated", "updated", "completed"));
}

TEST_F(Waiting, ASubscriberWithNothingToWaitForFiresAtOnce) {
    ConditionSubscriber subscriber;
    subscriber.Init(ConditionList(), Note("not ready"), Note("completed"), nullptr, true);
    // An empty list holds at once, inside Init, so "not ready" is skipped.
    EXPECT_THAT(calls, ElementsAre("completed"));
}

TEST_F(Waiting, OnlyThoseWhoAskedToOutliveTheSceneDo) {
    ConditionSubscriber ofScene;
    ConditionSubscriber lasting;
    UnlockLogic<int> logic;
    GeneralUnlockData<int> table;
    table.Datas.emplace_back().UnlockConditionData = first;
    // Four listeners wait for the same switch and differ in what ends them. True binds this one to
    // the scene and false below frees the next one from it.
    ofScene.Init(first, nullptr, Note("of the scene"), nullptr, true);
    lasting.Init(first, nullptr, Note("lasting"), nullptr, false);
    // An unlock table has no such flag and ends with the scene.
    logic.Init(table, Note("unlocked"));
    // The temporary is destroyed at the end of this statement, which must take its subscription
    // along.
    std::make_unique<ConditionSubscriber>()->Init(first, nullptr, Note("destroyed"), nullptr, true);

    EndScene();
    Turn(*first);
    EXPECT_THAT(calls, ElementsAre("lasting"));
}

TEST_F(Waiting, ASubscriberMayBeDestroyedInEitherCallback) {
    auto completing = std::make_unique<ConditionSubscriber>();
    auto updating = std::make_unique<ConditionSubscriber>();
    // This subscriber destroys itself while its own completed callback is running, so the code
    // that called it must not touch it afterwards.
    completing->Init(
        first, nullptr, [&] { completing.reset(); }, nullptr, true);
    const auto leave = [&] {
        // Init already runs the update callback once. The check keeps the subscriber alive until
        // the switch is on.
        if (first->isOn) updating.reset();
    };
    updating->Init(first, nullptr, Note("completed"), leave, true);

    Turn(*first);
    EXPECT_FALSE(completing || updating);
    // The update callback comes before completion, so a subscriber destroyed there must not go on
    // to report "completed".
    EXPECT_TRUE(calls.empty());
}

TEST_F(Waiting, UnlockingSkipsNoRowAndReportsEachStepOnce) {
    GeneralUnlockData<int> table{.Default = 10, .Datas = {}};
    // Rows are reached in order and a row that fails blocks those behind it. The null row counts
    // as holding, and the last row repeats the first condition.
    for (const auto& condition : ConditionList{first, nullptr, second, first}) {
        UnlockData<int>& row = table.Datas.emplace_back();
        row.UnlockConditionData = condition;
        // The size already includes the new row, so the values run 11, 12, 13, 14.
        row.New = 10 + static_cast<int>(table.Datas.size());
    }
    UnlockLogic<int> logic;
    std::vector<int> reached;
    logic.Init(table, [&] {
        reached.push_back(logic.CurrentData());
        // Broadcasting from inside the callback checks that a step being reported is not reported
        // a second time.
        ConditionManager::UpdateCondition();
    });
    // The second Init is ignored. Had it replaced the table, the current value would no longer be
    // 10.
    logic.Init({}, nullptr);
    EXPECT_EQ(logic.CurrentData(), 10);

    Turn(*first);
    ConditionManager::UpdateCondition();
    Turn(*second);
    // The first switch opens rows one and two together, reported once as 12. Row four would hold
    // as well but waits behind row three, so the second switch leads straight to 14.
    EXPECT_THAT(reached, ElementsAre(12, 14));
}

// Level 1 is the default, one shot gives level 2 and two shots give level 3.
support::Content BaseLevels() {
    return {{"BaseLevel", R"({kind: BaseLevelAsset, _levelData: {Default: 1, Datas: [
                {New: 2, UnlockConditionData: {kind: ReachedGunShootCountConditionData, _count: 1}},
                {New: 3, UnlockConditionData: {kind: ReachedGunShootCountConditionData, _count: 2}}]}})"}};
}

TEST(BaseLevel, IsKnownBeforeTheBootstrapAndAnnouncesItsRise) {
    // The game is held in loading with one shot in its save, so the level has to come from the
    // save without the bootstrap having run.
    TestGame game(
        {.content = BaseLevels(), .save = R"({"StatisticState":{"GunShootCount":1}})", .staysInLoading = true});
    std::vector<int> seen;
    const auto watch = ConditionManager::OnConditionUpdated.Subscribe(
        [&] { seen.push_back(BaseLevelController::Instance().GetLevel()); });
    EXPECT_EQ(BaseLevelController::Instance().GetLevel(), 2);

    // Drops what the first reading of the level may have broadcast, so that the rise alone is
    // recorded.
    seen.clear();
    Facade::State().StatisticState.GunShootCount = 2;
    ConditionManager::UpdateCondition();
    // The watcher is asked during the broadcast while the level is still 2. The rise to 3 then
    // sends a broadcast of its own.
    EXPECT_THAT(seen, ElementsAre(2, 3)) << "whoever was asked before the level rose is asked again";
}

TEST(BaseLevel, ATableWaitingOnItReportsEachRowOnceWhenItsFirstReadingRaisesTheLevel) {
    TestGame game(
        {.content = BaseLevels(), .save = R"({"StatisticState":{"GunShootCount":1}})", .staysInLoading = true});
    auto secondLevel = std::make_shared<BaseLevelConditionData>();
    // One saved shot is enough for level 2, so the row holds as soon as it is tested.
    secondLevel->Level = 2;
    GeneralUnlockData<int> tiers{.Default = 0, .Datas = {}};
    tiers.Datas.emplace_back().UnlockConditionData = secondLevel;
    tiers.Datas.back().New = 1;

    // Reading the level for the first time steps the base level, whose rise is broadcast while the row is tested.
    UnlockLogic<int> logic;
    std::vector<int> reached;
    logic.Init(tiers, [&] { reached.push_back(logic.CurrentData()); });
    // The broadcast reaches the table while its Init is still testing the row. A second entry here
    // would mean that the nested pass and the outer one had both reported it.
    EXPECT_THAT(reached, ElementsAre(1));
}

// One row of the table below: the condition as YAML, the type and text it should give, and whether
// it holds before and after MakeProgress.
struct KindCase {
    std::string yaml;
    TypeCondition type;
    std::string text;
    bool holdsAtFirst;
    bool holdsAfterProgress;
};

// Must stay above KindCases, which builds strings from it: variables at namespace scope in one
// file are initialised from top to bottom.
const std::string Shots = "{kind: ReachedGunShootCountConditionData, _count: 2}";

// Some rows mark limits. A clone count of 4 fails at 3, and 70.5 gems are reached at 71. A buff
// count of 0 still needs an entry for the buff, so it fails at first. The ads kind holds when both
// flags match exactly, so losing the banner flips its two rows in opposite directions. An empty OR
// does not hold, while an empty AND does.
const std::vector<KindCase> KindCases{
    {"DummyConditionData", TypeCondition::Dummy, "dummy condition", true, true},
    {"TestLockBuildingPlaceConditionData", TypeCondition::TestLockBuildingPlace, "LOCK building place", true, true},
    {"TestShowBuildingPlaceConditionData", TypeCondition::TestShowBuildingPlace, "SHOW building place", true, true},
    {"{kind: BuildingWasBuiltConditionData, _asset: Pod}", TypeCondition::BuildingWasBuilt, "Build The pod", false,
     true},
    {"{kind: UnlockCapsuleConditionData, _asset: Pod}", TypeCondition::UnlockCapsule, "Unlock The pod", false, true},
    {"{kind: ReachedCoinCountConditionData, _count: 9000}", TypeCondition::ReachedCoinCount, "Reach 9000 coins", false,
     true},
    {"{kind: ReachedGemCountConditionData, _count: 70.5}", TypeCondition::ReachedGemCount, "Reach 70.5 gems", false,
     true},
    {Shots, TypeCondition::ReachedGunShootCount, "Reach 2 gun shoots", false, true},
    {"{kind: ReachedSpawnCloneByTriggerCountConditionData, _count: 4}", TypeCondition::ReachedSpawnCloneByTriggerCount,
     "Reach 4 spawn clone by trigger", false, false},
    {"{kind: ReachedBuyBuffCountConditionData, _buffAsset: Kit}", TypeCondition::ReachedBuyBuffCount,
     "Reach 0 buff Kit", false, true},
    {"{kind: QuestTypeConditionData, _questType: Kill}", TypeCondition::QuestType, "Unlock Kill", true, true},
    {"{kind: QuestTypeConditionData, _questType: Boss}", TypeCondition::QuestType, "Unlock Boss", false, false},
    {"{kind: TutorialSequenceCompletedConditionData, _tutorialSequenceName: Intro}",
     TypeCondition::TutorialSequenceCompleted, "Complete Intro", false, true},
    {"{kind: QuestCompletedConditionData, _questAsset: Other}", TypeCondition::QuestCompleted, "Complete Other", false,
     true},
    {"{kind: MiniQuestCompletedConditionData, _questAsset: Other}", TypeCondition::MiniQuestCompleted,
     "Complete 1 Mini Quest in Other", false, true},
    {"{kind: MiniQuestCompletedConditionData, _questAsset: QuestAssets/Test}", TypeCondition::MiniQuestCompleted,
     "Complete 1 Mini Quest in Test", false, true},
    {"{kind: MiniQuestCompletedConditionData, _questAsset: QuestAssets/Test, MiniQuestCompleteCount: 2}",
     TypeCondition::MiniQuestCompleted, "Complete 2 Mini Quest in Test", false, false},
    {"{kind: FailedConditionData, _conditionData: " + Shots + "}", TypeCondition::Failed, "Failed Reach 2 gun shoots",
     true, false},
    {"OrConditionData", TypeCondition::Or, "OR OrConditionData", false, false},
    {"{kind: OrConditionData, _conditions: [OrConditionData, " + Shots + "]}", TypeCondition::Or, "OR OrConditionData",
     false, true},
    {"{kind: AndConditionData, _conditions: [AndConditionData, " + Shots + "]}", TypeCondition::And,
     "AND OrConditionData", false, true},
    {"{kind: TotalTimeInGameConditionData, _time: 60.1}", TypeCondition::TotalTimeInGame,
     "TotalTimeInGameInSeconds 60.1", false, true},
    {"{kind: AdsConditionData, _hasBanner: true, _hasInterstitial: true}", TypeCondition::Ads, "Ads", true, false},
    {"{kind: AdsConditionData, _hasInterstitial: true}", TypeCondition::Ads, "Ads", false, true},
    {"{kind: BaseLevelConditionData, Level: 3}", TypeCondition::BaseLevel, "Unlock at level 3", false, true},
};

// Brings the state just far enough for the last column of KindCases. The values belong to the rows
// there, so neither can be changed alone.
void MakeProgress(GameState& state) {
    const auto pod = state.BuildingsState.TryGetOrCreateNew<CapsuleBuildingState>("Pod");
    // Unlocking and building are separate conditions on the same building, and both are met here.
    pod->IsUnlocked = pod->BuildingPlaceState.IsBuilt = true;
    state.StatisticState.CoinsCount = 9000;
    state.StatisticState.GemsCount = 71;
    state.StatisticState.GunShootCount = 2;
    state.StatisticState.SpawnCloneByTriggerCount = 3;
    // The entry is created with a count of 0, and its presence alone is enough for the row that
    // asks for 0.
    state.StatisticState.BuffCounts["Kit"] = 0;
    state.StatisticState.TotalTimeInGameInSeconds = 60.1f;
    state.TutorialState.CompletedTutorialSequenceNames.push_back("Intro");
    // A quest in this list also counts for the condition on its mini-quests, though no number of
    // them is stored here.
    state.QuestsState.CompletedQuests.push_back("Other");
    // One completed mini-quest of the running quest satisfies the row asking for 1 and not the one
    // asking for 2.
    state.QuestsState.CurrentQuest->CompletedMiniQuestCount = 1;
    // The interstitial flag is left alone, which separates the two ads rows.
    state.GeneralState.IsBannerAdsDisabled = true;
    // The base level rises on this broadcast. With 2 shots both of its rows hold, so it reaches
    // level 3.
    ConditionManager::UpdateCondition();
}

TEST(ConditionKinds, ReadTheProgressAndDescribeThemselves) {
    std::string list;
    // The comma after the last entry is allowed in a YAML flow list and adds no empty entry.
    for (const KindCase& kind : KindCases) list += kind.yaml + ",";
    support::Content content = BaseLevels();
    // A map asset serves as the carrier here, because its WinConditions accept a list of mixed
    // kinds in a fixed order.
    content["All"] = "{kind: MapAsset, SceneName: Base, WinConditions: [" + list + "]}";
    content["Pod"] = "{kind: CapsuleBuildingAsset, Id: Pod, DisplayName: The pod}";
    content["Kit"] = "{kind: AidKitBuffAsset, Id: Kit}";
    content["Other"] = "{kind: KillQuestAsset, Id: Other, ArenaSceneName: TestArena}";
    TestGame game({.content = content});
    const ConditionList& conditions = engine::Resources::Load<MapAsset>("All")->WinConditions;
    // The loops use one index for both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(conditions.size(), KindCases.size());
    const auto& tutorial =
        **std::ranges::find(conditions, TypeCondition::TutorialSequenceCompleted, &ConditionData::TypeCondition);

    for (std::size_t index = 0; index < conditions.size(); ++index) {
        SCOPED_TRACE(KindCases[index].yaml);
        EXPECT_EQ(conditions[index]->TypeCondition(), KindCases[index].type);
        EXPECT_EQ(conditions[index]->GetTextCondition(), KindCases[index].text);
        EXPECT_EQ(conditions[index]->IsReady(), KindCases[index].holdsAtFirst);
    }
    EXPECT_EQ(tutorial.GetCurrentProgressText(), "You Need Complete Intro");

    MakeProgress(Facade::State());
    for (std::size_t index = 0; index < conditions.size(); ++index) {
        // The first pass asked IsReady and this one asks GetCurrentProgress, so both ways of
        // reading a condition are covered.
        EXPECT_EQ(conditions[index]->GetCurrentProgress(), KindCases[index].holdsAfterProgress)
            << KindCases[index].yaml;
    }
    EXPECT_EQ(tutorial.GetCurrentProgressText(), "You Complete Intro");
}

// The content check reports such a gap; a game that runs the content anyway reads it as a condition that holds.
TEST(ConditionKinds, CombiningOnesReadAnEmptyEntryAsHolding) {
    support::Content content = BaseLevels();
    content["Gaps"] =
        "{kind: MapAsset, SceneName: Base, WinConditions: [{kind: AndConditionData, _conditions: [null, " + Shots +
        "]}, {kind: OrConditionData, _conditions: [null]}]}";
    TestGame game({.content = content});
    const ConditionList& conditions = engine::Resources::Load<MapAsset>("Gaps")->WinConditions;
    ASSERT_EQ(conditions.size(), 2u);

    EXPECT_FALSE(conditions[0]->IsReady());
    // An OR whose sole entry is null holds, unlike the OR without entries in KindCases.
    EXPECT_TRUE(conditions[1]->IsReady());
    Facade::State().StatisticState.GunShootCount = 2;
    // No broadcast is needed here, because IsReady reads the shot count at the moment it is asked.
    // The AND failed before because of the shots, not because of the gap.
    EXPECT_TRUE(conditions[0]->IsReady());
}

}  // namespace

}  // namespace game
