#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Math.h"
#include "game/combat/ai/PatrolPathData.h"

namespace game {

/// One walker's place on a route.
class PatrolPath {
public:
    explicit PatrolPath(PatrolPathData data) : _data(std::move(data)) {}

    bool IsFree() const { return _isFree; }
    bool HasPoints() const { return !_data.PatrolPoints.empty(); }

    /// Counts this walker among the route's users.
    void Select();

    /// Gives the route back and returns to its first point.
    void Clear();

    /// The point that `GetPositionAndUpdate` gives next.
    std::size_t CurrentPointIndex() const { return _currentPointIndex; }

    /// The next point; after the last comes the first again. The route must have points.
    engine::Vec3 GetPositionAndUpdate();

private:
    PatrolPathData _data;
    bool _isFree = true;
    std::size_t _currentPointIndex = 0;
};

}  // namespace game
