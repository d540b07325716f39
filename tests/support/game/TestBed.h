#pragma once

#include "support/game/TestGame.h"

namespace support {

/// The files that a set-up puts on top of the shipped content.
Content ContentFor(const GameSetup& setup);

}  // namespace support
