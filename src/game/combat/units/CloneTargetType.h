#pragma once

namespace game {

/// What a unit goes after, as flags: other units, resource nodes, or both.
enum class CloneTargetType { None = 0, Clone = 1, MiningObject = 2 };

constexpr CloneTargetType operator|(CloneTargetType first, CloneTargetType second) {
    return static_cast<CloneTargetType>(static_cast<int>(first) | static_cast<int>(second));
}

/// Whether `type` has every bit of `flags`; always true for `None`.
constexpr bool HasFlag(CloneTargetType type, CloneTargetType flags) {
    return (type | flags) == type;
}

}  // namespace game
