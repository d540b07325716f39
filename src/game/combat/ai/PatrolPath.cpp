/*
 * Steps a walker round its route and keeps the user count that all copies of the route share.
 */
#include "game/combat/ai/PatrolPath.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {

void PatrolPathData::Describe(engine::Fields& fields) {
    fields.Optional("PatrolPoints", PatrolPoints);
}

bool PatrolPathData::HasEmptyPoint() const {
    return std::ranges::find(PatrolPoints, nullptr) != PatrolPoints.end();
}

void PatrolPathData::RemoveUserCount() {
    *_userCount = std::max(*_userCount - 1, 0);
}

void PatrolPath::Select() {
    _data.AddUserCount();
    _isFree = false;
}

// Each call takes one user off the shared count, so it belongs after exactly one Select.
void PatrolPath::Clear() {
    _data.RemoveUserCount();
    _isFree = true;
    _currentPointIndex = 0;
}

engine::Vec3 PatrolPath::GetPositionAndUpdate() {
    const engine::Vec3 position = _data.PatrolPoints.at(_currentPointIndex)->Position();
    // Three points give the indices 0, 1, 2, 0.
    _currentPointIndex = (_currentPointIndex + 1) % _data.PatrolPoints.size();
    return position;
}

}  // namespace game
