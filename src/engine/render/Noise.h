#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// Chance for looks alone: the same seed gives the same run, and the dice of the game stay untouched.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(Scramble(seed)) {}

    /// A run of its own for each key.
    Noise Branch(std::uint32_t key) const { return Noise(_state ^ Scramble(key + Stride)); }

    /// From 0 up to 1.
    float Value() {
        _state += Stride;
        return static_cast<float>(Scramble(_state) >> 8) / (1 << 24);
    }

    float Between(Vec2 range) { return glm::mix(range.x, range.y, Value()); }
    float Signed() { return Between({-1, 1}); }

private:
    static constexpr std::uint32_t Stride = 0x9E3779B9;

    static std::uint32_t Scramble(std::uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7FEB352D;
        bits = (bits ^ (bits >> 15)) * 0x846CA68B;
        return bits ^ (bits >> 16);
    }

    std::uint32_t _state;
};

}  // namespace engine
