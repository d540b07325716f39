/*
 * Moves an item along an arc to a target that may itself move, and destroys it on landing, when
 * the target is gone, or when its time limit runs out.
 */
#include "game/economy/items/FlightItem.h"

#include "engine/content/Fields.h"

namespace game {

void FlightItem::Describe(engine::Fields& fields) {
    fields.Optional("delayToDestroy", delayToDestroy);
}

void FlightItem::MoveInParabola(engine::Vec3 startPoint, engine::Transform& endPoint, float height, float timeFlight) {
    _startPoint = startPoint;
    _endPoint = endPoint;
    _height = height;
    _timeFlight = timeFlight;
    _currentTime = -engine::Time::DeltaTime();  // The first frame then draws it at the start.
    _isMoveInParabola = true;
}

void FlightItem::OnStart() {
    // Counts from the start whether or not a flight was begun, so it also removes items that never
    // fly.
    Owner().DestroyAfter(delayToDestroy);
}

void FlightItem::OnFrame(float deltaTime) {
    if (!_isMoveInParabola) return;
    if (!_endPoint) return Owner().Destroy();

    _currentTime += deltaTime;
    const float t = engine::Clamp01(_currentTime / _timeFlight);
    // The lift is 0 at both ends and peaks halfway: at t = 0.5 it is 4 * height * 0.25, which is
    // the height.
    const engine::Vec3 lift = engine::Up * (4 * _height * t * (1 - t));
    GetTransform().SetPosition(glm::mix(_startPoint, _endPoint->Position(), t) + lift);
    if (_currentTime >= _timeFlight) Owner().Destroy();
}

}  // namespace game
