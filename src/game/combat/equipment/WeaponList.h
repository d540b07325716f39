#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"

namespace game {

class Weapon;

/// The weapons that a unit is to carry.
using WeaponList = std::vector<engine::Template<Weapon>>;

/// Base damages that replace those of a list of weapons, by position. A missing or empty entry replaces nothing.
using ForcedDamages = std::vector<std::optional<float>>;

}  // namespace game
