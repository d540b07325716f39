#pragma once

#include <string>

#include "engine/content/Registry.h"

namespace app {

/// Every class of the platform and the game that content may name.
engine::Registry MakeRegistry();

/// The content that ships with the game.
std::string ContentDirectory();

}  // namespace app
