/*
 * Moves an object between two points by tween, either on request or in an endless swing. Both
 * kinds go through MoveTo, which keeps a single tween alive.
 */
#include "game/economy/kinds/TwoPointsMovement.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"

namespace game {

void TwoPointsMover::Describe(engine::Fields& fields) {
    fields.Required("_startPoint", _startPoint);
    fields.Required("_endPoint", _endPoint);
    fields.Optional("_moveTime", _moveTime);
    fields.Optional("_moveCurve", _moveCurve);
}

void TwoPointsMover::MoveTo(const engine::Transform& point, float seconds) {
    // Without this the old tween would go on pulling the object towards its former target.
    _tween.Stop();
    _tween = engine::TweenMove(GetTransform(), point.Position(), seconds, {.curve = _moveCurve});
}

void TwoPointsMovement::Init(float moveTime, const engine::Curve& moveCurve) {
    _moveTime = moveTime;
    _moveCurve = moveCurve;
}

float TwoPointsMovement::GetTime(const engine::Transform& target) const {
    const float stroke = glm::distance(_startPoint->Position(), _endPoint->Position());
    // Keeps the speed constant: with points 4 apart and a _moveTime of 2, an object 1 away from
    // its target gets 2 * 1 / 4 = 0.5 seconds. Coinciding points give 0 instead of a division by
    // zero.
    return stroke > 0 ? _moveTime * glm::distance(GetTransform().Position(), target.Position()) / stroke : 0;
}

void AutoTwoPointsMovement::OnFrame(float deltaTime) {
    _waitTimeLogic.TryUpdateWait(deltaTime, [this] { Turn(); });
}

void AutoTwoPointsMovement::Turn() {
    // Flipped before the choice below, so a false flag sends the object to the start point and the
    // next turn to the end point.
    _isStart = !_isStart;
    _waitTimeLogic.SetMaxWaitTime(_moveTime);
    _waitTimeLogic.Start();
    MoveTo(_isStart ? *_startPoint : *_endPoint, _moveTime);
}

}  // namespace game
