#pragma once

namespace game {

/// The area in which a unit counts as being.
enum class TeleportDestinationType { None, Arena, Base, SecondFloor };

}  // namespace game
