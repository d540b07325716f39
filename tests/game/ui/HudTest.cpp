/*
 * Checks the parts of the in-game screen one by one: item counters, tooltips, hints, fog, building
 * labels and two development aids. Each test starts its own TestGame, with small objects placed
 * under "Test" or with overrides of the shipped scene, then changes the state and reads back what
 * is shown. The tooltip and hint tests hang on elapsed time, and their waits are chosen to land
 * shortly before or after a change, so a new duration in the game means new numbers here.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/content/Resources.h"
#include "engine/render/Fog.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapProgressManager.h"
#include "game/match/modes/GameModeManager.h"
#include "game/ui/hud/BaseInfoCell.h"
#include "game/ui/hud/BaseInfoController.h"
#include "game/ui/hud/InventoryHud.h"
#include "game/ui/hud/StartBaseInfoLogic.h"
#include "game/ui/hud/ToolTip.h"
#include "game/ui/hud/ToolTipController.h"
#include "game/ui/hud/UIFactory.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

// ShownHint compares sprites by address, which works because loading the same name again yields
// the same object.
const engine::Sprite* Icon(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>("Icons/" + name);
}

/// The icon of the hint that is up; empty when there is none.
std::string ShownHint(const TestGame& game) {
    // Knows only the three icons that these tests use; a hint with another icon would read as no
    // hint.
    for (const BaseInfoCell* cell : game.All<BaseInfoCell>()) {
        for (const engine::Image* image : cell->Owner().FindAllInChildren<engine::Image>()) {
            for (const std::string name : {"Coin", "Gem", "Ore"}) {
                if (image->GetSprite() == Icon(name)) return name;
            }
        }
    }
    return "";
}

TEST(InventoryPanel, WaitsForItsConditionAndThenFollowsTheCount) {
    TestGame game({.objects = R"([{name: Panel, Text: {}, Image: {}, InventoryPanelUI: {_text: ., _icon: .,
        _textPrefix: "x", _itemAsset: ItemAssets/Ore,
        _conditionData: {kind: TutorialSequenceCompletedConditionData, _tutorialSequenceName: Digging}}}])"});
    // The ore arrives while the panel is still hidden, so the later "x3" shows that the panel
    // catches up with a count that changed before it appeared.
    InventoryManager::AddToItem("Ore", 3);
    ConditionManager::UpdateCondition();
    EXPECT_FALSE(IsUp(game, "Test/Panel"));

    Facade::State().TutorialState.CompletedTutorialSequenceNames.emplace_back("Digging");
    // The line above writes straight into the state, so the conditions are evaluated again by
    // hand.
    ConditionManager::UpdateCondition();
    EXPECT_TRUE(IsUp(game, "Test/Panel"));
    EXPECT_EQ(TextAt(game, "Test/Panel"), "x3");

    InventoryManager::AddToItem("Ore", 12000);
    // 3 + 12000 is written out in full, with neither a separator nor a shortened form.
    EXPECT_EQ(TextAt(game, "Test/Panel"), "x12003");
}

TEST(InventoryHud, KnowsWhereACounterIsAndReportsAMissingOne) {
    // Only the gem counter is listed, which makes Coin the missing one: its position falls back to
    // zero and one error is logged.
    TestGame game({.overrides = "{Hud/Counters: {InventoryHud: {_panels: [Gems]}}}"});
    const auto positionOf = [](const std::string& id) {
        return InventoryHud::Instance().GetPositionItemOnScreen(
            *engine::Resources::Load<ItemAsset>("ItemAssets/" + id));
    };

    EXPECT_EQ(positionOf("Gem"), game.At("Game/Hud/Counters/Gems").GetTransform().Position());
    EXPECT_EQ(positionOf("Coin"), engine::Vec3(0));
    EXPECT_EQ(game.log.TakeErrors("Not found inventory panel with id = Coin"), 1);
}

TEST(UIFactory, ReportsAnAdWindowThatItCannotMake) {
    // With the prefab taken away the factory has to return null and log the reason, not crash.
    TestGame game({.overrides = "{Windows: {UIFactory: {_fakeInterstitialWindowPrefab: null}}}"});
    EXPECT_EQ(UIFactory::Instance().CreateFakeInterstitialWindow(), nullptr);
    EXPECT_EQ(game.log.TakeErrors("UIFactory: _fakeInterstitialWindowPrefab is null"), 1);
}

TEST(ToolTip, RisesWhilePausedButEndsOnlyInGameTime) {
    TestGame game({.overrides = "{Hud/Overlay: {ToolTipController: {_prefab: Tip}}}",
                   .content = {{"Tip", "{ToolTip: {_text: Text}, children: [{name: Text, Text: {}}]}"}}});
    // At scale 0 game time stands still while RunFor still lets real time pass.
    engine::Time::SetScale(0);
    ToolTipController::Instance().Show("Not now", {100, 100, 0});
    // The Ref turns false once the tooltip is destroyed, which is how its end is seen below.
    const engine::Ref<ToolTip> tip = game.Get<ToolTip>("Game/Hud/Overlay");

    game.RunFor(2);
    ASSERT_TRUE(tip);
    // It has climbed 220 from its start at 100, all of it during the pause.
    EXPECT_NEAR(tip->GetTransform().Position().y, 320, 0.01);

    engine::Time::SetScale(1);
    // The two paused seconds did not count towards its life, or it would have been gone before
    // this; 1.1 seconds of game time are enough to end it.
    game.RunFor(1.1f);
    EXPECT_FALSE(tip);
}

TEST(ToolTip, AReusedOneStartsOverAndDropsAnEmptyText) {
    TestGame game(
        {.objects = "[{name: Tip, ToolTip: {_text: Text, _canReuse: true}, children: [{name: Text, Text: {}}]}]"});
    // A reusable tooltip is hidden at its end and not destroyed, so a plain reference stays valid
    // throughout.
    auto& tip = game.Get<ToolTip>("Test");
    tip.Show("First", {0, 0, 0});
    game.RunFor(0.8f);

    tip.Show("", {0, 0, 0});
    EXPECT_FALSE(IsUp(game, "Test/Tip/Text"));
    // 1.6 seconds after the first Show but only 0.8 after the second, so it is still up only
    // because the second call restarted its time. Another 0.3 makes 1.1 and ends it.
    game.RunFor(0.8f);
    EXPECT_TRUE(tip.IsShow());
    game.RunFor(0.3f);
    EXPECT_FALSE(tip.IsShow());
}

TEST(Hints, ShowOneAtATimeAndSkipThoseThatNoLongerApply) {
    TestGame game;
    bool gemApplies = true;
    BaseInfoController::Instance().AddData({Icon("Coin"), [] { return true; }});
    BaseInfoController::Instance().AddData({Icon("Gem"), [&] { return gemApplies; }});
    BaseInfoController::Instance().AddData({Icon("Ore"), [] { return true; }});
    // Gem still applied when it was queued, so leaving it out shows that the condition is asked
    // again when the hint's turn comes.
    gemApplies = false;

    std::vector<std::string> seen;
    // The waits add up to 0, 4.8, 5.2, 9.8, 10.3, 15.3 and 21.3 seconds. Coin is up for about five
    // seconds, a pause of about five follows, and then Ore comes at once, so the skipped Gem costs
    // no time.
    for (const float wait : {0.0f, 4.8f, 0.4f, 4.6f, 0.5f, 5.0f, 6.0f}) {
        game.RunFor(wait);
        seen.push_back(ShownHint(game));
    }
    EXPECT_THAT(seen, ElementsAre("Coin", "Coin", "", "", "Ore", "", ""));
}

TEST(Hints, AreRaisedOnceUntilTheirOwnerClearsThem) {
    TestGame game;
    StartBaseInfoLogic logic;
    logic.Init({Icon("Coin"), [] { return true; }});
    logic.TryStart();
    logic.TryStart();
    // Had the second TryStart queued another hint, it would be on screen now, as the next one
    // comes up about ten seconds after the first.
    game.RunFor(11);
    EXPECT_EQ(ShownHint(game), "");

    logic.Clear();
    logic.TryStart();
    EXPECT_EQ(ShownHint(game), "Coin");
}

TEST(Fog, FollowsTheMode) {
    TestGame game({.overrides = R"({Controllers: {RenderSettingsController: {
        _playModeFogData: {IsActive: true, Start: 5, End: 50}, _buildingModeFogData: {IsActive: false}}},
        CameraRig: {CameraFollow: {_datas: [{GameMode: Play, Target: /Game/Hero}, {GameMode: Building, Target: /Game/Hero},
                                            {GameMode: Bar, Target: /Game/Hero}]}}})"});
    EXPECT_TRUE(engine::Fog::Current().isActive);

    // Raises the event directly instead of starting the mode, so only the listeners react.
    GameModeManager::OnModeUpdated.Raise(GameMode::Building);
    EXPECT_FALSE(engine::Fog::Current().isActive);

    // Bar has no fog data of its own and gets that of the play mode, hence the end of 50.
    GameModeManager::StartMode(GameMode::Bar);
    EXPECT_TRUE(engine::Fog::Current().isActive);
    EXPECT_EQ(engine::Fog::Current().end, 50);
}

TEST(UpgradeLabels, NameAWeaponsDamageAndAnArmoursHitPoints) {
    // The first weapon entry has no building and the third no object. Both have to be passed over,
    // and the third must not wipe the label that the second gave to the same Forge.
    TestGame game({.objects = R"([
        {name: Forge, template: Templates/Buildings/Tier, Tint: {color: red}, EmptyBuilding: {_asset: Buildings/Weapon2}},
        {name: Armory, template: Templates/Buildings/Tier, Tint: {color: red}, EmptyBuilding: {_asset: Buildings/Armor2}},
        {name: Labels, TextUpgradeBuildingsController: {
            _weaponDatas: [{Object: Sword}, {EmptyBuilding: ../Forge, Object: Sword}, {EmptyBuilding: ../Forge}],
            _armorDatas: [{EmptyBuilding: ../Armory, Object: Mail}]}}])",
                   .content = {{"Sword", "{template: Weapons/Sword2, Weapon: {_damage: 1.2345678}}"},
                               {"Mail", "{template: Armors/Fighter2, Armor: {_hp: 150}}"}}});

    // The damage is rounded to six decimals: 1.2345678 becomes 1.234568.
    EXPECT_EQ(TextAt(game, "Test/Forge/Look/Label"), "1.234568D");
    EXPECT_EQ(TextAt(game, "Test/Armory/Look/Label"), "150血");
}

TEST(DevelopmentAids, TheDebugLabelSpellsOutItsUnit) {
    TestGame game({.overrides = "{Hero: {children: [{name: Debug, Text: {}, UnitDebugInfoUI: {_text: .}}]}}"});
    Health& health = game.Hero().Data()->Health();
    health.SetBaseMaxHp(100);
    health.Respawn(37.5f);
    game.Step();

    // Current health has two decimals and the maximum none. The damage is read from the unit, so
    // the test holds whatever the hero's damage is.
    EXPECT_EQ(TextAt(game, "Game/Hero/Debug"), fmt::format("血: 37.50/100 \n 攻: {}", game.Hero().Data()->Damage()));
}

TEST(DevelopmentAids, TheFinishButtonWinsAMapWithoutConditions) {
    TestGame game({.objects = "[{name: Finish, Button: {}, TestTryFinishMapButton: {_button: .}}]"});
    // The result is read without a step in between, so the click itself has to finish the map.
    game.Get<engine::Button>("Test").Click();
    EXPECT_EQ(MapProgressManager::CurrentMapProgressType(), MapProgressType::Win);
}

}  // namespace
}  // namespace game
