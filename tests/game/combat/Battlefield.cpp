/*
 * Builds the common ground for the combat tests and gives them short ways to change and read it.
 * Battlefield adds plain equipment, routes and settings to a test's own setup, from which a
 * TestGame is then made. The other functions work on that running game, so it must exist before
 * they are called. Enlist and SendHeroToArena change the field, while the rest read coins,
 * statistics, animations and texts back. Enlist loads its equipment from the kit below and so
 * needs a game set up through Battlefield.
 */
#include "game/combat/Battlefield.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/CloneFactory.h"
#include "game/economy/items/InventoryManager.h"
#include "game/framework/core/Facade.h"
#include "game/ui/floating/DamageItemUI.h"

namespace support {
namespace {

using engine::Resources;

// Battlefield appends to this text, so its end matters: the list of routes must stay last, with
// its entries eight spaces deep, for one more route to continue it. Enemy3 is left without a
// route, and the authoring tests count on that.
constexpr const char* Overrides = R"(
Hero: {PlayerMove: {StartSpeed: 5}}
Equipment:
  UpgradeController:
    _armorData:
      Default: Armors/Plain
      Datas: [{New: Armors/Thick, UnlockConditionData: {kind: ReachedSpawnCloneByTriggerCountConditionData, _count: 1}}]
    _weaponData: {Default: Weapons/Stick, Datas: []}
    _miningWeaponData: {Default: Weapons/Shovel, Datas: []}
Controllers:
  children: [{name: West, position: [-6, 0, 30]}, {name: East, position: [6, 0, 30]}]
  CloneController:
    _pathData:
      Datas:
        - {Side: Player, _patrolPathDatas: [{PatrolPoints: [East, West]}]}
        - {Side: Enemy1, _patrolPathDatas: [{PatrolPoints: [West, East]}]}
        - {Side: Enemy2, _patrolPathDatas: [{PatrolPoints: [West]}, {PatrolPoints: [East]}]}
        - {Side: Boss, _patrolPathDatas: [{PatrolPoints: [West, East]}]}
)";

// Rock is named in _miningObjects besides being a child, since a node that no list names is not
// set up.
constexpr const char* ArenaWithRock = R"(
objects:
  - name: Arena
    Arena: {_miningController: ., _arenaEventController: .}
    MiningController: {_miningObjects: [Rock], _respawnMiningObjectDelay: 1000}
    ArenaEventController: {}
    children: [{name: Rock, template: Templates/Rock, position: [0, 0, 40]}]
)";

// The damage of the stick (10) and of the shovel (4) is repeated in the header as StickDamage and
// ShovelDamage, so both places must change together. The Dummy has a single idle state with a wait
// of 9999 besides DieAIState, which keeps it still during a test.
const Content Kit{
    {"Armors/Plain", "{template: Templates/Figures/Fighter, Armor: {_hp: 100, _level: 1}}"},
    {"Armors/Thick", "{template: Templates/Figures/Fighter, Armor: {_hp: 200}}"},
    {"Weapons/Stick",
     "{template: Templates/Figures/Melee, Weapon: {_damage: 10, _attackRadius: 2.3, _attackAngle: 60}}"},
    {"Weapons/Shovel", "{template: Templates/Figures/Tool, Weapon: {_damage: 4, _attackRadius: 2.3}}"},
    {"Weapons/Gun",
     "{template: Weapons/Blaster, BonusWeapon: {_damageMultiplier: 2, _attackRadius: 7, "
     "_timeFlightBullet: 0.3, _bulletPrefab: Weapons/Pellet}}"},
    {"Weapons/Pellet", "{}"},
    {"Templates/Rock", "{template: Templates/OreNode, MiningObject: {_maxHp: 20, _itemAsset: ItemAssets/Coin}}"},
    {"Templates/Dummy",
     "{template: Templates/Units/Soldier, Clone: {_states: [{kind: FreeAIState, _waitTime: 9999}, DieAIState]}}"},
};

// Counts the object itself and then descends through its children, so copies nested in other
// copies count too. The name must match in full.
int CountCopies(const engine::Object& object, const std::string& name) {
    int count = object.Name() == name ? 1 : 0;
    for (const auto& child : object.Children()) count += CountCopies(*child, name);
    return count;
}

}  // namespace

GameSetup Battlefield(GameSetup setup, bool hasRock, std::string_view moreRoutes) {
    // The order of the parts is fixed: the extra route must directly follow the route list, and
    // the test's own text, which opens new top-level keys, comes after it. A text of "{}" is
    // dropped, since a flow map behind a block map would not parse.
    setup.overrides = Overrides + (moreRoutes.empty() ? "" : fmt::format("        - {}\n", moreRoutes)) +
                      (setup.overrides == "{}" ? "" : setup.overrides);
    // Neither insert nor emplace replaces a key that is already there, so a test that brings its
    // own Weapons/Stick, arena or GeneralSettings keeps it, even with hasRock set.
    setup.content.insert(Kit.begin(), Kit.end());
    if (hasRock) setup.content.emplace("Scenes/TestArena", ArenaWithRock);
    setup.patches.emplace("GeneralSettings",
                          "StartItems: []\nCoinsPerHp: 1\nPlayerHpMultiplier: 1\nPlayerDamageMultiplier: 1\n");
    return setup;
}

game::Clone& Enlist(const Recruit& recruit) {
    // The point only lends its place to the spawn data. It is told to go at once and is still read
    // below, so the clone must be made before the game steps again.
    engine::Object& point = engine::World::Current().NewObject("Point");
    point.GetTransform().SetPosition(recruit.position);
    point.Destroy();

    const game::WeaponList weapons{Resources::LoadTemplate<game::Weapon>("Weapons/Stick"),
                                   Resources::LoadTemplate<game::Weapon>("Weapons/Shovel")};
    // Hit points come from the recruit, not from the armour: one enlisted with hp 1 has 1,
    // although Armors/Plain says 100.
    const auto description = game::CloneFactory::CreateConstantSpawnCloneData(
        Resources::LoadTemplate<game::Clone>(recruit.prefab), recruit.side, recruit.targetType, point.GetTransform(),
        nullptr, Resources::LoadTemplate<game::Armor>("Armors/Plain"), recruit.hp, weapons, 0, 0, KillReward, 3, {},
        recruit.area);
    return game::CloneFactory::CreateClone(*description, recruit.buff, recruit.isLeader);
}

// The area is a value in the hero's data and does not follow from the position, so both are set.
// Moved without it, the hero would not count as being on the arena.
void SendHeroToArena(TestGame& game, engine::Vec3 position) {
    game.Hero().GetTransform().SetRotation(engine::NoRotation);
    game.Hero().Data()->SetTeleportDestinationType(game::TeleportDestinationType::Arena);
    game.MoveHero(position);
}

double Coins() {
    return game::InventoryManager::GetItemCount("Coin");
}

int Kills(game::CloneSide side) {
    return game::Facade::State().MatchState.SideStatisticMatchStates.At(side).Kills;
}

int Deaths(game::CloneSide side) {
    return game::Facade::State().MatchState.SideStatisticMatchStates.At(side).Deaths;
}

// The last armour found counts. There must be at least one, since back() on an empty list is
// undefined.
std::string AnimationOf(const game::Unit& unit) {
    return std::string(unit.Owner().FindAllInChildren<game::Armor>().back()->Animator()->CurrentState());
}

// Nothing is sorted here; the order is the one in which FindAll lists the items.
std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    for (const auto* item : engine::World::Current().FindAll<game::DamageItemUI>()) {
        numbers.push_back(item->Owner().FindInChildren<engine::Text>()->GetText());
    }
    return numbers;
}

// Looks for a part of a label, so "+7" is also found in "+70".
bool IsShown(std::string_view text) {
    return std::ranges::any_of(engine::World::Current().FindAll<engine::Text>(), [&](const engine::Text* label) {
        return engine::RichText::Plain(label->GetText()).find(text) != std::string::npos;
    });
}

// A copy bears the file name with "(Clone)" behind it, so Effects/Mark is asked for as "Mark".
int CopiesOf(std::string_view name) {
    return CountCopies(engine::World::Current().Root(), std::string(name) + "(Clone)");
}

}  // namespace support
