#pragma once

#include "engine/render/Hull.h"

namespace engine {

struct ModelPart;

/// The surface of a part's primitive, upright and at its full size. `variant` tells one rock from the next.
Surface BuildPrimitive(const ModelPart& part, int variant);

}  // namespace engine
