#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the collider of a unit that sets off trigger mines.
class MineBeacon final : public engine::Component {};

}  // namespace game
