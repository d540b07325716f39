/*
 * Fills a bare field with four equal armies and keeps replacing the fallen, so that a benchmark
 * can run a battle of constant size. ContentFor writes the scene and quest texts for a game that
 * consists of the field alone. The constructor needs a current world, because it creates its spawn
 * point there, and it then fills the ranks through Reinforce. Reinforce is meant to be called
 * again before each frame.
 */
#include "bench/Battle.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/UnitData.h"

namespace bench {
namespace {

using engine::Resources;
using game::CloneSide;

struct Army {
    CloneSide side;
    std::string_view armor;
    std::string_view weapon;
};

constexpr std::array<Army, 4> Armies{{{CloneSide::Player, "Armors/Fighter4", "Weapons/Sword2"},
                                      {CloneSide::Enemy1, "Armors/RivalRed", "Weapons/RivalClub3"},
                                      {CloneSide::Enemy2, "Armors/RivalGreen", "Weapons/RivalClub3"},
                                      {CloneSide::Enemy3, "Armors/RivalPink", "Weapons/RivalClub3"}}};

constexpr float HitPoints = 100;
constexpr int SoldiersToARoute = 2;

// This text goes through fmt::format, so doubled braces come out single and just routes, side and
// points are filled in. The ground box is 1 thick around height -0.5, which puts its top at 0,
// where the points lie.
constexpr std::string_view MapScene = R"(
objects:
  - name: Game
    template: Templates/Game/Core
    overrides: {{Controllers: {{CloneController: {{_pathData: {{Datas: [{routes}]}}}}}}}}
  - {{name: Ground, position: [0, -0.5, 0], BoxCollider: {{size: [{side}, 1, {side}]}}}}
  - {{name: Points, children: [{points}]}}
)";

// Used as it stands, without fmt::format, so its braces are single.
constexpr std::string_view ArenaScene = R"(
objects:
  - name: Arena
    Arena:
      _miningController: .
      _arenaEventController: .
      _bossSpawnPoints: [.]
      _bossHealthBarPoint: .
      _bossPatrolPathData: {PatrolPoints: [.]}
    MiningController: {}
    ArenaEventController: {}
)";

constexpr std::string_view Quests = R"(
kind: QuestsAsset
QuestAssets:
  - {kind: KillQuestAsset, Id: Endless, ArenaSceneName: Field, MiniQuestDatas: [{Name: Endless, TargetCount: 1000000}]}
)";

}  // namespace

// The field is a copy, so the caller's field does not advance. A Battle made from that same field
// draws the same points again, and its soldiers start on points of the routes.
std::map<std::string, std::string> Battle::ContentFor(Field field) {
    std::string points;
    // The counter lives in the lambda and runs on across the armies, which keeps the names unique.
    // Each call adds a point to the scene and returns the path to it.
    auto newPoint = [&, count = 0]() mutable {
        const engine::Vec3 point = field.NextPoint();
        points += fmt::format("{{name: P{}, position: [{}, 0, {}]}}, ", ++count, point.x, point.z);
        return fmt::format("/Points/P{}, ", count);
    };

    std::string routes;
    for (const Army& army : Armies) {
        routes += fmt::format("{{Side: {}, _patrolPathDatas: [", engine::NameOf(army.side));
        // An odd number of soldiers is rounded up to a whole route: 100 units make 25 to an army,
        // hence 13 routes and 26 points each.
        for (int soldier = 0; soldier < field.UnitCount() / std::ssize(Armies); soldier += SoldiersToARoute) {
            routes += "{PatrolPoints: [" + newPoint();
            routes += newPoint() + "]}, ";
        }
        routes += "]}, ";
    }

    const std::string map =
        fmt::format(MapScene, fmt::arg("routes", routes), fmt::arg("side", field.Side()), fmt::arg("points", points));
    return {{"Scenes/Base", map},
            {"Scenes/Field", std::string(ArenaScene)},
            {"QuestAssets/QuestsAsset", std::string(Quests)}};
}

Battle::Battle(const Field& field)
    : _field(field),
      _spawnPoint(engine::World::Current().NewObject("BattleSpawnPoint").GetTransform()),
      _soldiers(static_cast<std::size_t>(field.UnitCount())) {
    for (const Army& army : Armies) {
        _armies.push_back(game::CloneFactory::CreateConstantSpawnCloneData(
            Resources::LoadTemplate<game::Clone>("Templates/Units/Soldier"), army.side, game::CloneTargetType::Clone,
            _spawnPoint, nullptr, Resources::LoadTemplate<game::Armor>(army.armor), HitPoints,
            {Resources::LoadTemplate<game::Weapon>(army.weapon)}, 0, 0, 1, 1, {},
            game::TeleportDestinationType::Arena));
    }
    Reinforce();
}

// An empty slot counts as fallen, so the first call fills the whole field and returns its full
// size. The index modulo four picks the army, so a replacement fights on the side of the soldier
// before it.
int Battle::Reinforce() {
    int count = 0;
    for (std::size_t index = 0; index < _soldiers.size(); ++index) {
        if (_soldiers[index] && !_soldiers[index]->Health().IsDie()) continue;
        // The armies share this one spawn point, so it has to move before each clone is created.
        _spawnPoint->SetPosition(_field.NextPoint());
        _soldiers[index] = game::CloneFactory::CreateClone(*_armies[index % _armies.size()], nullptr, false).Data();
        ++count;
    }
    return count;
}

}  // namespace bench
