#pragma once

namespace game {

/// Which of the pointing hands on the screen is meant.
enum class TutorialHandType { None, BuyCloneSpawnBuilding };

}  // namespace game
