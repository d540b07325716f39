/*
 * Evaluates a curve in one of two ways: with no keys the named easing applies, otherwise the keys
 * around the given time are interpolated.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return glm::quadraticEaseIn(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::InBack:
            return glm::backEaseIn(t);
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::OutBounce:
            return glm::bounceEaseOut(t);
        case Ease::OutElastic:
            return glm::elasticEaseOut(t);
    }
    return t;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        if (time >= 1) return 1;
        // Times outside 0..1 never reach the easing functions, which assert that range.
        return time > 0 ? Eased(_ease, time) : 0;
    }

    // Finds the first key strictly later than `time`. Of several keys at one time the last
    // therefore wins, and the division below never meets a zero span. With keys (0, 0) and (0.6,
    // 1.2), time 0.3 gives 1.2 * 0.5 = 0.6.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) return previous.value;
    return std::lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

float Curve::EndTime() const {
    return _keys.empty() ? 1 : _keys.back().time;
}

}  // namespace engine
