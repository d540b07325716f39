#pragma once

#include <string_view>

/// What the code expects of the animator controllers of units.
namespace game {

// States.
inline constexpr std::string_view IdleAnimName = "Idle";
inline constexpr std::string_view RunAnimName = "Run";
inline constexpr std::string_view DieAnimName = "Die";
inline constexpr std::string_view RobotInitAnimName = "Init";

// The events of every cycle of an attack clip, in this order.
inline constexpr std::string_view BlowEventName = "AttackAnim";
inline constexpr std::string_view EndOfSwingEventName = "EndAttackAnim";

}  // namespace game
