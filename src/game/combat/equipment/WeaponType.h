#pragma once

namespace game {

/// What a weapon hits: units or resource nodes.
enum class WeaponType { Attack = 0, Mining = 1 };

}  // namespace game
