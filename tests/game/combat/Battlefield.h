#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/UnitAIData.h"
#include "support/game/TestGame.h"

namespace game {
class CloneBuffAsset;
}

namespace support {

/// A soldier to put on the field. By default it is a rival's, on the arena, and does nothing at all.
struct Recruit {
    engine::Vec3 position{0, 0, 30};
    game::CloneSide side = game::CloneSide::Enemy1;
    float hp = 100;
    std::string prefab = "Templates/Dummy";
    game::CloneTargetType targetType = game::CloneTargetType::Clone;
    game::TeleportDestinationType area = game::TeleportDestinationType::Arena;
    bool isLeader = false;
    const game::CloneBuffAsset* buff = nullptr;
};

inline constexpr const char* Soldier = "Templates/Units/Soldier";
inline constexpr double KillReward = 7;
inline constexpr float StickDamage = 10;
inline constexpr float ShovelDamage = 4;

/// The test bed with plain equipment (100 hit points, a stick and a shovel), no multipliers for the hero, and a route
/// for every side but Enemy3 between (-6, 0, 30) and (6, 0, 30). "Templates/Rock" is a node of 20 hit points. With
/// `hasRock` the arena has one at (0, 0, 40). `moreRoutes` is one more entry of the sides' routes, in flow style.
GameSetup Battlefield(GameSetup setup = {}, bool hasRock = false, std::string_view moreRoutes = "");

game::Clone& Enlist(const Recruit& recruit);

/// The fade that a map opens with takes the touches meant for the joystick.
inline void AwaitFadeIn(TestGame& game) {
    game.RunFor(1.5f);
}

/// Puts the hero on the arena, facing +z.
void SendHeroToArena(TestGame& game, engine::Vec3 position);

double Coins();
int Kills(game::CloneSide side);
int Deaths(game::CloneSide side);

inline float Hp(const game::Unit& unit) {
    return unit.Data()->Health().CurrentHp();
}

inline bool IsDead(const game::Unit& unit) {
    return unit.Data()->Health().IsDie();
}

/// Takes all of its hit points in nobody's name.
inline void Kill(const game::Unit& unit) {
    unit.Data()->Health().Damage(nullptr, Hp(unit));
}

/// The state of the base layer of the armour that it wears.
std::string AnimationOf(const game::Unit& unit);

/// The floating numbers, oldest first.
std::vector<std::string> Numbers();

/// Whether a text on the screen or in the world contains this, tags aside.
bool IsShown(std::string_view text);

/// How many copies of the template with this file name are in the world.
int CopiesOf(std::string_view name);

}  // namespace support
