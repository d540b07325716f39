/*
 * Supplies the tests of the match with shortcuts to the hero, hits, items and conditions, and with
 * a ready-made setup of three rivals. The helpers act on the running game through its singletons,
 * so a `TestGame` must exist before they are called; those that build YAML or a setup need none
 * and are meant to be used while preparing one.
 */
#include "game/match/MatchBed.h"

#include <fmt/format.h>

#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/economy/items/InventoryManager.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/match/modes/TeleportDestinationType.h"
#include "game/match/roster/MatchInfoUI.h"

namespace support {

using namespace game;

UnitData& HeroData() {
    return *GameController::Instance().Player().Data();
}

float HeroHp() {
    return HeroData().Health().CurrentHp();
}

void Hurt(UnitData& unit, float damage) {
    unit.Health().Damage(nullptr, damage);
}

// A hit of the full maximum is enough whatever is left, and it takes the same path as any other
// hit.
void Kill(UnitData& unit) {
    Hurt(unit, unit.Health().MaxHp());
}

// The order matters: the base maximum is raised before the respawn, which then fills the hero up
// to it. The area is set by hand because the move goes through no teleport.
void SendHeroToArena(TestGame& game, engine::Vec3 position) {
    HeroData().SetTeleportDestinationType(TeleportDestinationType::Arena);
    HeroData().Health().SetBaseMaxHp(1000);
    HeroData().Health().RespawnWithMaxHp();
    game.MoveHero(position);
}

double Count(const std::string& itemId) {
    return InventoryManager::GetItemCount(itemId);
}

std::string Coins(int count) {
    // Doubled braces are literal ones for fmt; only the last pair takes the count.
    return fmt::format("{{kind: GiveItemsRewardData, _giveItems: [{{ItemAsset: ItemAssets/Coin, Count: {}}}]}}", count);
}

std::string Gate(const std::string& name) {
    return "{kind: TutorialSequenceCompletedConditionData, _tutorialSequenceName: " + name + "}";
}

// The update makes waiting conditions notice the new name at once, without a step.
void Open(const std::string& gateName) {
    Facade::State().TutorialState.CompletedTutorialSequenceNames.push_back(gateName);
    ConditionManager::UpdateCondition();
}

GameSetup RivalsBed(const std::string& quest, const std::string& moreObjects) {
    std::vector<std::string> objects;
    std::vector<std::string> sides;
    std::vector<std::string> routes;
    for (const int number : {1, 2, 3}) {
        const std::string side = fmt::format("Enemy{}", number);
        // The rivals stand at x = -25, 0 and 25.
        objects.push_back(fmt::format(
            "{{name: {0}, template: Templates/Game/Rival, position: [{1}, 0, 45], EnemySpawner: {{_cloneSide: {0}}}}}",
            side, (number - 2) * 25));
        sides.push_back(
            fmt::format("{{EnemySpawner: {0}, Base: {0}/Base, NameText: {0}/Base/Board/Text, "
                        "CloneSideIcon: {0}/Base/Board/Avatar}}",
                        "/Test/" + side));
        // A patrol path of one point, the rival's own place, keeps its clones near home.
        routes.push_back(fmt::format("{{Side: {0}, _patrolPathDatas: [{{PatrolPoints: [/Test/{0}]}}]}}", side));
    }
    // Ends in a line break so that `quest` can follow as further top-level keys. The huge target
    // keeps the quest from being completed during a test.
    const std::string endless =
        "kind: KillQuestAsset\nId: Test\nArenaSceneName: TestArena\n"
        "MiniQuestDatas: [{TargetCount: 1000000}]\n";
    return {.objects = fmt::format("[{}{}]", fmt::join(objects, ", "), moreObjects),
            .overrides = fmt::format("{{Controllers: {{GameController: {{_enemyDatas: [{}]}}, "
                                     "CloneController: {{_pathData: {{Datas: [{}]}}}}}}}}",
                                     fmt::join(sides, ", "), fmt::join(routes, ", ")),
            .content = {{"QuestAssets/Test", endless + quest}}};
}

CloneController::Units UnitsOf(CloneSide side) {
    // This is a copy, so erasing from it leaves the controller's own units alone.
    auto units = CloneController::Instance().GetUnits(TeleportDestinationType::Arena);
    std::erase_if(units, [side](const auto& unit) { return unit->CloneSide != side; });
    return units;
}

std::vector<std::string> Feed(const TestGame& game) {
    std::vector<std::string> texts;
    // Panels on display come before the queue, since their messages were taken from it earlier.
    for (const MatchInfoPanel* panel : game.All<MatchInfoPanel>()) texts.push_back(panel->Data().Text);
    for (const MatchInfoData& data : MatchInfoUI::Instance().DataQueue()) texts.push_back(data.Text);
    return texts;
}

}  // namespace support
