#pragma once

namespace game {

/// How long the state of a building is kept.
enum class SaveBuildingType { None, Always, Match };

}  // namespace game
