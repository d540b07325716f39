#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/combat/units/CloneController.h"
#include "game/combat/units/UnitData.h"
#include "support/game/TestGame.h"

/// What the tests of the match have in common.
namespace support {

/// The hero's data.
game::UnitData& HeroData();
float HeroHp();

/// A hit in nobody's name.
void Hurt(game::UnitData& unit, float damage);
void Kill(game::UnitData& unit);

/// Puts the hero on the arena, with hit points enough to survive a test.
void SendHeroToArena(TestGame& game, engine::Vec3 position);

double Count(const std::string& itemId);

/// A reward in YAML.
std::string Coins(int count);

/// A condition in YAML that holds from the moment `Open` is called with the same name.
std::string Gate(const std::string& name);
void Open(const std::string& gateName);

/// A bed with three rivals that stand too far apart to fight. `quest` goes on top of one endless kill quest, and
/// `moreObjects` are further entries for the list of objects, each with a comma in front.
GameSetup RivalsBed(const std::string& quest = "", const std::string& moreObjects = "");

game::CloneController::Units UnitsOf(game::CloneSide side);

/// The messages that the feed shows or has queued, as rich text, oldest first.
std::vector<std::string> Feed(const TestGame& game);

}  // namespace support
