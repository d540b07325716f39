#pragma once

namespace game {

/// How the hero swings a weapon: at the nearest target in front, or at everything in a cone.
enum class AttackType { None = 0, InRange = 1, Cone = 2 };

}  // namespace game
