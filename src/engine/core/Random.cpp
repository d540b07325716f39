#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/Global.h"

namespace engine {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so they are not used.
Global<std::mt19937_64> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % count));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr int Steps = 1 << 24;
    return static_cast<float>(Range(0, Steps + 1)) / Steps;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace engine
