#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// The one source of chance for everything that affects play, so that one seed and one input give one run.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);

    /// From `min` to `max`, both included.
    static float Range(float min, float max);

    /// From 0 to 1, both included.
    static float Value();

    static Vec2 InsideUnitCircle();
};

}  // namespace engine
