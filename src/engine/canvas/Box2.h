#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The nine named points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2.0f;
}

/// An upright rectangle; y points up.
struct Box2 {
    Vec2 min{0};
    Vec2 max{0};

    static Box2 Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 At(Anchor anchor) const { return At(FractionOf(anchor)); }

    Box2 Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box2 Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Box2&) const = default;
};

}  // namespace engine
