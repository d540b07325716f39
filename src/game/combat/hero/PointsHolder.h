#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

/// Anchor points that are handed out in turn.
class PointsHolder {
public:
    void Describe(engine::Fields& fields);

    /// Empty when there are no points.
    engine::Ref<engine::Transform> GetNextPoint();

private:
    std::vector<engine::Ref<engine::Transform>> _points;
    std::size_t _currentIndex = 0;
};

}  // namespace game
