/*
 * Deals out a list of points round-robin.
 */
#include "game/combat/hero/PointsHolder.h"

#include "engine/content/Fields.h"

namespace game {

void PointsHolder::Describe(engine::Fields& fields) {
    fields.Optional("_points", _points);
}

engine::Ref<engine::Transform> PointsHolder::GetNextPoint() {
    if (_points.empty()) return nullptr;
    // With three points the index reaches 3 after the third call, and the fourth starts again at
    // 0.
    if (_currentIndex >= _points.size()) _currentIndex = 0;
    return _points[_currentIndex++];
}

}  // namespace game
