/*
 * Feeds small pieces of YAML to the content loader and checks what is reported about them. The
 * name tests draw from a generator whose rules they mostly write themselves. The others lay
 * made-up assets, templates or scenes over the shipped content in a TestWorld, load one and run
 * the content check on it. A mistake comes out twice, in the Mistakes passed in and in the world's
 * log, so a test may read either, and counting the log's errors shows whether anything else was
 * reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/units/Boss.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/modes/Teleport.h"
#include "game/match/roster/NameGenerator.h"
#include "game/match/roster/NameGeneratorAsset.h"
#include "game/match/tutorial/TutorialHandUI.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

/// A world with a name generator whose asset has these fields.
TestWorld WithNames(const std::string& fields) {
    // The scene object points at the asset by its path, Names. The registry holds just the
    // component and the asset type that the tests of names need.
    return TestWorld("[{name: Names, NameGenerator: {NameGeneratorAsset: Names}}]",
                     {{"Names", "{kind: NameGeneratorAsset, " + fields + "}"}},
                     RegistryOf<NameGenerator, NameGeneratorAsset>());
}

// Draws a hundred names and returns the different ones, sorted. The sets a and b have one syllable
// apiece, so the percentages alone decide what comes out. The world must outlive the draws, since
// the generator lives in its scene. Init and the draws both run in here, so a test sees an
// exception from either.
std::set<std::string> NamesFrom(const std::string& rule) {
    const TestWorld world = WithNames("Rules: ['" + rule + "'], _syllableSets: {a: [Sir_A], b: [b], none: []}");
    NameGenerator::Instance().Init();
    std::set<std::string> names;
    for (int draw = 0; draw < 100; ++draw) names.insert(NameGenerator::Instance().GetNextRandomName());
    return names;
}

TEST(Names, FollowTheTokensOfTheirRule) {
    // A token is a chance in percent and the key of a syllable set: 100 always adds a syllable, 0
    // never does. The underscore in Sir_A comes out as a space.
    EXPECT_THAT(NamesFrom("%100a%0b"), ElementsAre("Sir A"));
    // Both outcomes must turn up. The odds that a hundred draws at 50% give just one of them are 2
    // in 2^100.
    EXPECT_THAT(NamesFrom("%50b"), ElementsAre("", "b"));
    // The two syllables before the ! make the name, and the one after it is not added.
    EXPECT_THAT(NamesFrom("%100b%100b!%100a"), ElementsAre("bb"));

    // A bad rule throws in three ways: for text before the first %, for a set that is empty and
    // for a key that has no set.
    EXPECT_THAT([] { NamesFrom("a%100a"); }, ThrowsMessage<std::invalid_argument>("Rule a%100a has incorrect format."));
    EXPECT_THAT([] { NamesFrom("%100none"); }, ThrowsMessage<std::logic_error>("Syllable list for key:none is empty"));
    EXPECT_THROW(NamesFrom("%100unknown"), std::out_of_range);
}

TEST(Names, TheDefaultSyllablesMakeCapitalisedWords) {
    const TestWorld world = WithNames("");
    NameGenerator::Instance().Init();
    for (int draw = 0; draw < 100; ++draw) {
        // A capital and at least four small letters: five characters is the shortest name that
        // passes.
        EXPECT_THAT(NameGenerator::Instance().GetNextRandomName(), MatchesRegex("[A-Z][a-z]{4,}"));
    }
}

/// The pieces of a kill quest that the cases below put together.
const std::string slot =
    "{Prefab: Templates/Units/Soldier, CloneTargetType: Clone, SpawnDatas: [{Weapon: "
    "Weapons/RivalClub1, NewHp: 30}]}";
// YAML's merge key takes over the fields of this map, or of the slot above, and a field written
// beside it wins, so a case can spoil one value and keep the rest.
const std::string wave = "{Weapon: Weapons/RivalClub1, NewHp: 30}";
// Two braces stay open here, the quest's and the spawner's, so a case adds its list of slots and
// closes with two braces.
const std::string killQuest =
    "{kind: KillQuestAsset, Id: Hunt, ArenaSceneName: ArenaMeadow, MiniQuestDatas: "
    "[{TargetCount: 3}, {TargetCount: 5}], EnemySpawnerData: {SpawnHolderDatas: ";

// Each row is loaded and checked on its own, and some logged error must contain the row's text.
// Other mistakes may stand beside it: the asset with the rules "%100a%50b" and "a b" appears three
// times, once for each mistake that it must bring up.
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
         "CloneSide must name a side"},
        {"{kind: KillQuestAsset, " + quest + ", EnemySpawnerData: {SpawnHolderDatas: [" + slot + "]}}",
         "a quest needs at least one mini-quest"},
        {"{kind: BossQuestAsset, " + quest +
             ", MiniQuestDatas: [{TargetCount: 1}], BossQuestDatas: [{Name: Hollow, "
             "MaxHp: 0, Prefab: Templates/Units/BossGolem, Armor: Armors/BossGolem}]}",
         "MaxHp must be above 0, not 0"},
        {killQuest + "[{<<: " + slot + ", SpawnDatas: [{Weapon: Weapons/RivalClub1, NewHp: -5}]}]}}",
         "NewHp must be above 0, not -5"},
        {killQuest + "[]}}", "a kill quest needs a spawn slot"},
        {killQuest + "[{<<: " + slot + ", MaxCloneCount: 0}, {<<: " + slot + ", SpawnDatas: []}]}}",
         "its MaxCloneCount is 0"},
        {killQuest + "[{<<: " + slot + ", MaxCloneCount: 0}, {<<: " + slot + ", SpawnDatas: []}]}}",
         "it has no SpawnDatas"},
        {killQuest + "[{<<: " + slot + ", SpawnDatas: [{<<: " + wave +
             ", UnlockConditionData: {kind: BaseLevelConditionData, Level: 99}}]}]}}",
         "the base never reaches level 99: its highest is 6"},
        {killQuest + "[{<<: " + slot + ", SpawnDatas: [{<<: " + wave +
             ", UnlockConditionData: {kind: TutorialSequenceCompletedConditionData, _tutorialSequenceName: Nope}}]}]}}",
         "no tutorial sequence of a scene is named \"Nope\""},
        {"{kind: MiningQuestAsset, Id: Dig, ArenaSceneName: ArenaDunes, ItemAsset: ItemAssets/Gem, MiniQuestDatas: "
         "[{TargetCount: 5}]}",
         "no node that the arena ArenaDunes brings into play pays Gem"},
        {"{kind: SpawnCloneByTriggerBuildingAsset, Id: Giant, Prefab: Templates/Units/BigClone, CloneSide: Player, "
         "CloneTargetType: Clone, SpawnInterval: 2, SpawnCost: {ItemAsset: ItemAssets/Gem, Count: 8}, Hp: 0, "
         "Damage: 45}",
         "Hp must be above 0, not 0"},
        {"{kind: GeneralSettings, AdsSettings: AdsSettings, BaseLevelAsset: BaseLevel, CoinAsset: ItemAssets/Coin, "
         "GemAsset: ItemAssets/Gem, PlayerHpMultiplier: 0, PlayerDamageMultiplier: -1, NameColorDatas: [{Side: "
         "Enemy1, Color: red}]}",
         "PlayerHpMultiplier must be above 0, not 0"},
        {"{kind: GeneralSettings, AdsSettings: AdsSettings, BaseLevelAsset: BaseLevel, CoinAsset: ItemAssets/Coin, "
         "GemAsset: ItemAssets/Gem, PlayerDamageMultiplier: -1}",
         "PlayerDamageMultiplier must be at least 0, not -1"},
        {"{kind: GeneralSettings, AdsSettings: AdsSettings, BaseLevelAsset: BaseLevel, CoinAsset: ItemAssets/Coin, "
         "GemAsset: ItemAssets/Gem, NameColorDatas: [{Side: Enemy1, Color: red}]}",
         "NameColorDatas has no colour for the side Enemy2"},
        {"{kind: GeneralSettings, AdsSettings: AdsSettings, BaseLevelAsset: BaseLevel, CoinAsset: ItemAssets/Coin, "
         "GemAsset: ItemAssets/Gem, ScoreboardMoneyFactors: [{Side: Enemy1, Factor: 1}]}",
         "ScoreboardMoneyFactors has no factor for the side Boss"},
        {"{kind: CloneBuffAsset, Id: Frail, AddMaxHpPercent: -1}", "AddMaxHpPercent must be above -1, not -1"},
        {"{kind: NameGeneratorAsset, Rules: []}", "Rules needs at least one rule"},
        {"{kind: NameGeneratorAsset, Rules: ['%100a%50b', 'a b'], _syllableSets: {a: []}}",
         "the rule %100a%50b draws from the empty syllable set \"a\""},
        {"{kind: NameGeneratorAsset, Rules: ['%100a%50b', 'a b'], _syllableSets: {a: []}}",
         "the rule %100a%50b names no syllable set \"b\""},
        {"{kind: NameGeneratorAsset, Rules: ['%100a%50b', 'a b'], _syllableSets: {a: []}}",
         "Rule a b has incorrect format."},
        {"{kind: AdsSettingsAsset, ShopChestData: {RewardData: {kind: GiveBuffRewardData}}}",
         "the RewardData of ShopChestData must be a GiveItemsRewardData"},
        {"{kind: MapAssetDB, LoadingSceneName: Loading, DefaultSceneName: ArenaMeadow}",
         "the map scene 'ArenaMeadow' has no GameController"},
        {"{kind: MapAsset, SceneName: Loading}", "the map scene 'Loading' has no GameController"},
        {"{kind: SpawnCloneBuildingAsset, Id: Never, Prefab: Templates/Units/Clone, CloneSide: Player, "
         "CloneTargetType: Clone, SpawnInterval: 4, ShowPlaceConditions: [{kind: OrConditionData}]}",
         "an OrConditionData without _conditions never holds"},
        {"{kind: KillQuestAsset, " + quest +
             ", SpawnRewardsDatas: {SpawnRewardPointsPrefab: Templates/RewardPoints, "
             "RewardDatas: [{Weight: 1}]}}",
         "PickUpItemPrefab is left out, so nothing would be placed"},
        {"{kind: PlayerBuffAsset, Id: Frailer, AddMaxHpPercent: -1.5}", "AddMaxHpPercent must be above -1, not -1.5"}};

    Content content;
    // The key is built before the entry is added, so the first row finds size 0 and becomes Case0,
    // in step with the index used below.
    for (const auto& [yaml, mistake] : cases) content[fmt::format("Case{}", content.size())] = yaml;
    // The rows name weapons, units and scenes of the shipped content, so the world needs the full
    // registry and the content directory.
    TestWorld world("[]", content, app::MakeRegistry(), app::ContentDirectory());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        engine::Mistakes mistakes;
        engine::CheckAuthored(*engine::Resources::Load<engine::Asset>(fmt::format("Case{}", index)), mistakes);
        // Taking the errors in every round empties the log, so one row cannot pass on the mistakes
        // of another.
        EXPECT_THAT(world.log.TakeErrors(), Contains(HasSubstr(cases[index].second)));
    }
}

// Returns the mistakes of one asset or component. They are logged as well, so a caller that
// expects some takes them from the log afterwards.
std::vector<std::string> MistakesOf(const engine::Authored& authored) {
    engine::Mistakes mistakes;
    engine::CheckAuthored(authored, mistakes);
    return mistakes.Lines();
}

// Kills alone advance a kill quest, so its first rivals may not wait for this quest or a later one to advance.
TEST(MatchAuthoring, AKillQuestsFirstRivalsWaitForNothingThatNeedsAKill) {
    // The flag says whether the gate must be refused. A gate on Hunt with a count of 0 already
    // holds at the start, and Earlier comes before Hunt in the list, so those two may pass. The
    // others need a kill in Hunt first, or progress in Later, which comes after it.
    const std::pair<std::string, bool> gates[] = {
        {"{kind: MiniQuestCompletedConditionData, _questAsset: Hunt}", true},
        {"{kind: QuestCompletedConditionData, _questAsset: Hunt}", true},
        {"{kind: MiniQuestCompletedConditionData, _questAsset: Later, MiniQuestCompleteCount: 2}", true},
        {"{kind: QuestCompletedConditionData, _questAsset: Later}", true},
        {"{kind: MiniQuestCompletedConditionData, _questAsset: Hunt, MiniQuestCompleteCount: 0}", false},
        {"{kind: QuestCompletedConditionData, _questAsset: Earlier}", false}};
    // The neighbours are complete kill quests with a plain slot, so the gate in Hunt is the one
    // thing that varies.
    const auto otherQuest = [](const std::string& id) {
        return "{kind: KillQuestAsset, Id: " + id +
               ", ArenaSceneName: ArenaMeadow, MiniQuestDatas: [{TargetCount: 1}], " +
               "EnemySpawnerData: {SpawnHolderDatas: [" + slot + "]}}";
    };
    for (const auto& [gate, isRefused] : gates) {
        // A gate can hold back a whole slot or one wave in it. The wave here is the slot's sole
        // one, so either way no rival comes before the gate opens.
        for (const std::string& where : {"UnlockSpawnConditionData: " + gate,
                                         "SpawnDatas: [{<<: " + wave + ", UnlockConditionData: " + gate + "}]"}) {
            // The order in QuestsAsset decides which quest is earlier or later than Hunt.
            TestWorld world("[]",
                            {{"Hunt", killQuest + "[{<<: " + slot + ", " + where + "}]}}"},
                             {"Earlier", otherQuest("Earlier")},
                             {"Later", otherQuest("Later")},
                             {"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [Earlier, Hunt, Later]}"}},
                            app::MakeRegistry(), app::ContentDirectory());
            const auto lines = MistakesOf(*engine::Resources::Load<engine::Asset>("Hunt"));
            if (isRefused) {
                EXPECT_THAT(lines, ElementsAre(HasSubstr("it waits for this quest or a later one to advance")))
                    << where;
            } else {
                EXPECT_THAT(lines, IsEmpty()) << where;
            }
            // As many errors as lines: loading reported nothing beyond the check.
            EXPECT_THAT(world.log.TakeErrors(), SizeIs(lines.size()));
        }
    }
}

// One slot that sends rivals from the start is enough: the others may wait for the quest's own progress.
TEST(MatchAuthoring, AKillQuestWithOneSlotThatSendsRivalsIsAccepted) {
    const std::string later = "{kind: MiniQuestCompletedConditionData, _questAsset: Hunt, MiniQuestCompleteCount: 1}";
    // The first slot waits for the quest's own progress and the second has a MaxCloneCount of 0.
    // The third has neither limit and carries the quest.
    TestWorld world("[]",
                    {{"Hunt", killQuest + "[{<<: " + slot + ", UnlockSpawnConditionData: " + later + "}, {<<: " + slot +
                                  ", MaxCloneCount: 0}, " + slot + "]}}"}},
                    app::MakeRegistry(), app::ContentDirectory());
    EXPECT_THAT(MistakesOf(*engine::Resources::Load<engine::Asset>("Hunt")), IsEmpty());
}

// A unit or a node that starts with no hit points counts as dead: nothing aims at it, and it never dies. A node that
// pays nothing cannot be mined, rivals that never pause between moves flood the arena, a place of no price is never
// paid, a clone made before its track's first tier has no armour, a pad may not end the match, and a hero returned
// below the floor is returned again every frame.
TEST(MatchAuthoring, UnitsNodesPlacesTracksPadsAndTheFloorLetPlayGoOn) {
    // Each row alters a shipped template, and its text is the end of the one mistake expected from
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"{template: Armors/Fighter1, Armor: {_hp: 0}}", "_hp must be above 0, not 0"},
        {"{template: Armors/Robot, RobotArmor: {_hpMultiplier: -2}}", "_hpMultiplier must be above 0, not -2"},
        {"{template: Templates/OreNode, MiningObject: {_maxHp: 0}}", "_maxHp must be above 0, not 0"},
        {"{template: Templates/OreNode, MiningObject: {_isGiveResourcesByDamage: false}}",
         "a node that pays nothing by the hit needs a _dieResourceCount above 0 to pay at its end"},
        {"{template: Templates/Game/Rivals, EnemyBrainController: {_cooldawnUseAbility: 0}}",
         "_cooldawnUseAbility must be above 0, not 0"},
        {"{template: Templates/Buildings/Vat, SpawnCloneBuilding: {_asset: FreeVat}}",
         "the place of FreeVat can never be paid: its Cost needs an ItemAsset and a Count above 0"},
        {"{template: Templates/Game/Equipment, UpgradeController: {_bigCloneArmorData: {Default: null}}}",
         "_bigCloneArmorData needs a Default, the armour worn before any tier unlocks"},
        {"{template: Templates/Game/Offers, AdsChestController: {_passiveIncomeChestDummy: null}}",
         "_passiveIncomeChestDummy is left out"},
        {"{template: Templates/Buildings/Vat, SpawnCloneBuilding: {_asset: Buildings/FirstVat}, BuildingStagesView: "
         "{_endActivateViews: [null]}}",
         "_endActivateViews has an empty entry"},
        {"{template: Templates/Buildings/Vat, SpawnCloneBuilding: {_asset: Buildings/FirstVat}, BuildingStagesView: "
         "{_hideAfterBuildViews: [Place, null]}}",
         "_hideAfterBuildViews has an empty entry"},
        {"{template: Templates/Buildings/Vat, SpawnCloneBuilding: {_asset: SelfVat}}",
         "the place of SelfVat waits for itself to be built"},
        {"{template: Templates/Buildings/Vat, SpawnCloneBuilding: {_asset: ChickenVat}}",
         "the place of ChickenVat waits, through EggVat, for itself to be built"},
        {"{template: Templates/Attractions/ModePad, StartModeTrigger: {_startGameMode: Finish}}",
         "a pad cannot start the mode Finish"},
        {"{template: Templates/Units/Hero, ReturnToFloorController: {FloorYCoord: 0.5}}",
         "FloorYCoord 0.5 must lie below the point that the hero returns to, at a height of 0"}};
    // The extra fields go in before the closing brace, so they must begin with a comma.
    const auto vat = [](const std::string& id, const std::string& more) {
        return "{kind: SpawnCloneBuildingAsset, Id: " + id + ", Prefab: Templates/Units/Clone, CloneSide: Player, " +
               "CloneTargetType: Clone, SpawnInterval: 4" + more + "}";
    };
    const std::string price = ", Cost: {ItemAsset: ItemAssets/Coin, Count: 5}";
    // The place shows once the other building stands. Naming the vat itself, or one that waits for
    // it, makes a wait that never ends.
    const auto shownOnceBuilt = [&](const std::string& other) {
        return price + ", ShowPlaceConditions: [{kind: BuildingWasBuiltConditionData, _asset: " + other + "}]";
    };
    // ChickenVat waits for EggVat in its ShowPlaceConditions, and EggVat waits for ChickenVat in
    // its LockPlaceCondition, inside an AndConditionData. The check thus has to follow both fields
    // and look into nested conditions to find the circle.
    Content content{
        {"FreeVat", vat("FreeVat", ", Cost: {ItemAsset: ItemAssets/Coin, Count: 0}")},
        {"SelfVat", vat("SelfVat", shownOnceBuilt("SelfVat"))},
        {"ChickenVat", vat("ChickenVat", shownOnceBuilt("EggVat"))},
        {"EggVat", vat("EggVat", price + ", LockPlaceCondition: {kind: AndConditionData, _conditions: [{kind: "
                                         "BuildingWasBuiltConditionData, _asset: ChickenVat}]}")}};
    // The four vats are already in the map, so their number is taken off: the first row finds 4
    // entries and becomes Case0.
    const std::size_t assetCount = content.size();
    for (const auto& [yaml, mistake] : cases) content[fmt::format("Case{}", content.size() - assetCount)] = yaml;
    TestWorld world("[]", content, app::MakeRegistry(), app::ContentDirectory());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const engine::Object& made = *engine::Resources::LoadTemplate<engine::Object>(fmt::format("Case{}", index));
        std::vector<std::string> lines;
        // The mistakes of the object's components go into one list, and the match below needs
        // exactly one entry, so the untouched components must have none.
        for (const auto& component : made.Components())
            std::ranges::copy(MistakesOf(*component), std::back_inserter(lines));
        EXPECT_THAT(lines, ElementsAre(EndsWith(cases[index].second))) << cases[index].first;
    }
    EXPECT_THAT(MistakesOf(*engine::Resources::LoadTemplate<RobotArmor>("Armors/Robot")), IsEmpty())
        << "the suit takes its hit points from the hero's armour";
    EXPECT_THAT(world.log.TakeErrors(), SizeIs(std::size(cases))) << "each mistake is logged once";
}

// Each guard appears on a boss spawn point of its own; the shipped arenas have four.
TEST(MatchAuthoring, ABossCallsNoMoreGuardsThanItsQuestsArenaHasPoints) {
    // Doubled braces are how fmt writes a literal brace. The single pair takes the number of
    // guards.
    const auto bossWith = [](int guards) {
        return fmt::format(
            "{{template: Templates/Units/Boss, Boss: {{_abilityDatas: [{{kind: SpawnClonesAbilityData, "
            "SpawnCount: {}, Prefab: Templates/Units/Soldier, Armor: Armors/Guard}}, {{kind: "
            "WaitAbilityData, TriggerName: Idle}}]}}}}",
            guards);
    };
    // There are two mini-quests because a boss quest needs one boss for each, and both bosses must
    // belong to the quest.
    const std::string quest =
        "{kind: BossQuestAsset, Id: Guarded, ArenaSceneName: ArenaFrost, MiniQuestDatas: "
        "[{TargetCount: 1}, {TargetCount: 1}], BossQuestDatas: [{Name: Four, MaxHp: 9, Prefab: "
        "Four, Armor: Armors/BossGolem}, {Name: Five, MaxHp: 9, Prefab: Five, Armor: "
        "Armors/BossGolem}]}";
    // The boss templates name no arena. Guarded ties them to ArenaFrost, so the check has to go
    // from the boss through the quest to the arena's spawn points.
    TestWorld world("[]", {{"Four", bossWith(4)}, {"Five", bossWith(5)}, {"Guarded", quest}}, app::MakeRegistry(),
                    app::ContentDirectory());
    const auto mistakesOfBoss = [](const std::string& path) {
        return MistakesOf(*engine::Resources::LoadTemplate<Boss>(path));
    };
    // Four guards on four points is the limit. The fifth is the first without a point.
    EXPECT_THAT(mistakesOfBoss("Four"), IsEmpty());
    EXPECT_THAT(mistakesOfBoss("Five"),
                ElementsAre(EndsWith("5 guards need as many _bossSpawnPoints, but the arena ArenaFrost of the quest "
                                     "Guarded has 4")));
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("5 guards")));
}

// A pad sets a unit's area and its position side by side, so the point must lie in the area that it names.
TEST(MatchAuthoring, APadPutsUnitsDownInTheAreaItNames) {
    // The text goes inside the map of a scene object, so it has no braces of its own, and the
    // Teleport fields follow it.
    const std::string pad = "template: Templates/Game/TeleportPad, Teleport: ";
    // The quest list is cut to one quest, and the messages below name the arena ArenaMeadow. Of
    // the five pads, ToArena, Home and Upstairs agree with their points. Astray names Arena but
    // points off it, and Stray names Base but points onto the arena.
    TestWorld world("[]",
                    {{"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [QuestAssets/Kill1]}"},
                     {"Scenes/Pads",
                      "objects: [{name: OnArena, position: [0, 0, 21.5]}, {name: OffArena, position: [0, 0, "
                      "-3]}, {name: Up, position: [22.5, 3, -18]}, {name: ToArena, " +
                          pad + "{_teleportDestinationType: Arena, _toPoint: /OnArena}}, {name: Astray, " + pad +
                          "{_teleportDestinationType: Arena, _toPoint: /OffArena}}, {name: Home, " + pad +
                          "{_teleportDestinationType: Base, _toPoint: /OffArena}}, {name: Upstairs, " + pad +
                          "{_teleportDestinationType: SecondFloor, _toPoint: /Up}}, {name: Stray, " + pad +
                          "{_teleportDestinationType: Base, _toPoint: /OnArena}}]"}},
                    app::MakeRegistry(), app::ContentDirectory());
    // LoadScene takes the name without its folder: Pads is the entry Scenes/Pads.
    const engine::Object& scene = *engine::Resources::LoadScene("Pads");
    const auto mistakesOf = [&scene](std::string_view name) {
        return MistakesOf(*scene.FindChild(name)->Find<Teleport>());
    };
    EXPECT_THAT(mistakesOf("ToArena"), IsEmpty());
    EXPECT_THAT(mistakesOf("Home"), IsEmpty());
    EXPECT_THAT(mistakesOf("Upstairs"), IsEmpty());
    EXPECT_THAT(mistakesOf("Astray"),
                ElementsAre(EndsWith("the pad sends units to Arena, but its _toPoint lies off the arena ArenaMeadow")));
    EXPECT_THAT(mistakesOf("Stray"),
                ElementsAre(EndsWith("the pad sends units to Base, but its _toPoint lies on the arena ArenaMeadow")));
    // One error for each of the two wrong pads. The three others add nothing.
    EXPECT_THAT(world.log.TakeErrors(), SizeIs(2));
}

// Play reaches these through the scene's singletons, and fails or logs an error at every turn without them.
TEST(MatchAuthoring, AMapSceneHoldsWhatPlayReaches) {
    // Ui/Windows is replaced by an empty object, so the shipped scene Base comes up without its
    // windows while the rest of it stays.
    TestWorld world("[]", {{"Ui/Windows", "{}"}, {"Bare", "{kind: MapAsset, SceneName: Base}"}}, app::MakeRegistry(),
                    app::ContentDirectory());
    const auto lines = MistakesOf(*engine::Resources::Load<engine::Asset>("Bare"));
    for (const std::string_view missing : {"ShopUI", "FinishMatchUI", "ScoreboardUI", "BarPanel"}) {
        EXPECT_THAT(lines, Contains(EndsWith(fmt::format("the map scene 'Base' has no {}", missing))));
    }
    EXPECT_THAT(lines, Not(Contains(HasSubstr("has no PlayerBuffUI")))) << "the HUD is still there";
    (void)world.log.TakeErrors();  // The rest of the scene misses the windows too.
}

TEST(MatchAuthoring, EachTutorialHandHasATypeOfItsOwn) {
    TestWorld world("[]",
                    {{"Scenes/Hands",
                      "objects: [{name: A, TutorialHandUI: {_tutorialHandType: BuyCloneSpawnBuilding}}, "
                      "{name: B, TutorialHandUI: {_tutorialHandType: BuyCloneSpawnBuilding}}]"}},
                    app::MakeRegistry(), app::ContentDirectory());
    const engine::Object& scene = *engine::Resources::LoadScene("Hands");
    // B is the one checked, so the pair that shares a type gives one error here, not two.
    EXPECT_THAT(MistakesOf(*scene.FindChild("B")->Find<TutorialHandUI>()),
                ElementsAre(EndsWith("another tutorial hand has the type BuyCloneSpawnBuilding")));
    EXPECT_THAT(world.log.TakeErrors(), SizeIs(1));
}

TEST(MatchAuthoring, ARivalsSpawnerNamesASide) {
    // The spawn point refers to the object itself, which leaves the side as the one mistake.
    TestWorld world("[]", {{"Spawner", "{EnemySpawner: {_cloneSide: None, _cloneSpawnPoint: .}}"}}, app::MakeRegistry(),
                    app::ContentDirectory());
    engine::Mistakes mistakes;
    // This calls the component's own Check, and the result is read from the log.
    engine::Resources::LoadTemplate<EnemySpawner>("Spawner")->Check(mistakes);
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("_cloneSide must name a side")));
}

}  // namespace
}  // namespace game
