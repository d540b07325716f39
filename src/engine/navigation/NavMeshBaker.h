#pragma once

#include <span>
#include <vector>

#include "engine/physics/Volume.h"

namespace engine {

/// Finds where an agent can stand among the volumes, as the data of one Detour tile; empty when there is no such place.
/// Boxes are both ground and obstacles, round volumes only obstacles.
std::vector<unsigned char> BakeNavMesh(std::span<const Volume> scenery);

}  // namespace engine
