#pragma once

#include <vector>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, OutElastic };

/// A value over time: a named easing from (0, 0) to (1, 1), or authored keys joined by straight lines. Outside its
/// range it holds the nearest end value.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve(Ease ease = Ease::Linear) : _ease(ease) {}

    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;

    /// The time of the last key.
    float EndTime() const;

private:
    Ease _ease = Ease::Linear;
    std::vector<Key> _keys;
};

}  // namespace engine
