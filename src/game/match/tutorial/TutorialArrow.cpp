/*
 * Guides the hero to a target in two states, chosen anew each frame by the hero's distance from
 * it. While far, the arrow keeps beside the hero and turns towards the target; while near, it
 * moves over the target and takes on its rotation. Init must supply the hero before SetContent,
 * which places the arrow at once. OnFrame then moves it until Clear drops the target.
 */
#include "game/match/tutorial/TutorialArrow.h"

#include "engine/content/Fields.h"
#include "game/framework/helpers/Errors.h"

namespace game {

void TutorialArrowData::Describe(engine::Fields& fields) {
    fields.Optional("DefaultChangeOffsetDistance", DefaultChangeOffsetDistance);
    fields.Optional("LongChangeOffsetDistance", LongChangeOffsetDistance);
    fields.Optional("ZRotation", ZRotation);
    fields.Optional("DefaultStartOffset", DefaultStartOffset);
    fields.Optional("NearStartOffset", NearStartOffset);
}

float TutorialArrowData::GetChangeOffsetDistance(TutorialArrowRange range) const {
    switch (range) {
        // None counts as Default, so a range that was not chosen still gives a distance.
        case TutorialArrowRange::None:
        case TutorialArrowRange::Default:
            return DefaultChangeOffsetDistance;
        case TutorialArrowRange::Long:
            return LongChangeOffsetDistance;
    }
    ThrowOutOfRange("range", engine::NameOf(range));
}

void TutorialArrow::Describe(engine::Fields& fields) {
    fields.Required("_view", _view);
    fields.Required("_moveSpeed", _moveSpeed);
    fields.Required("_rotationSpeed", _rotationSpeed);
    fields.Optional("_offsetFromPlayer", _offsetFromPlayer);
    fields.Optional("_offsetFromTarget", _offsetFromTarget);
    fields.Optional("_data", _data);
}

void TutorialArrow::Init(engine::Transform& playerTransform) {
    _playerTransform = playerTransform;
    Hide();
}

void TutorialArrow::SetContent(engine::Transform& target, TutorialArrowType type, TutorialArrowRange range) {
    _target = target;
    _type = type;
    _range = range;
    // The position is set before the rotation, because LookAtTarget measures from the arrow
    // itself. IsPlayerNear in turn needs the new target and range.
    GetTransform().SetPosition(_playerTransform->Position() + _offsetFromPlayer);
    RollView(IsPlayerNear());
    GetTransform().SetRotation(LookAtTarget());
    UpdateVisibility(true);
}

void TutorialArrow::Clear() {
    _target = nullptr;
    UpdateVisibility(false);
}

void TutorialArrow::OnFrame(float deltaTime) {
    if (!_playerTransform || !_target) return;
    // Repeated each frame, so a call to Hide lasts only until the next one while a target is set
    // and the type is Any.
    UpdateVisibility(true);

    const bool isNear = IsPlayerNear();
    Move(isNear, deltaTime);
    RollView(isNear);
    const engine::Quat goal = isNear ? _target->Rotation() : LookAtTarget();
    // The step is a share of the remaining turn: 0.02 s at a speed of 5 covers a tenth of it, so
    // the turn slows near its goal.
    GetTransform().SetRotation(engine::Slerp(GetTransform().Rotation(), goal, deltaTime * _rotationSpeed));
}

bool TutorialArrow::IsPlayerNear() const {
    const float distance = _data.GetChangeOffsetDistance(_range);
    // Compares squares to spare the root: with a distance of 5, an offset of (3, 0, 4) gives 25 <=
    // 25 and counts as near.
    return engine::SqrLength(_target->Position() - _playerTransform->Position()) <= distance * distance;
}

void TutorialArrow::Move(bool isNear, float deltaTime) const {
    const engine::Vec3 goal =
        isNear ? _target->Position() + _offsetFromTarget : _playerTransform->Position() + _offsetFromPlayer;
    GetTransform().SetPosition(engine::MoveTowards(GetTransform().Position(), goal, _moveSpeed * deltaTime));
    // The arrow travels at _moveSpeed, but its view switches between the two local offsets at
    // once.
    _view->GetTransform().SetLocalPosition(isNear ? _data.NearStartOffset : _data.DefaultStartOffset);
}

void TutorialArrow::RollView(bool isNear) const {
    engine::Transform& view = _view->GetTransform();
    engine::Vec3 angles = engine::ToEuler(view.LocalRotation());
    angles.z = isNear ? 0 : _data.ZRotation;
    view.SetLocalRotation(engine::FromEuler(angles));
}

engine::Quat TutorialArrow::LookAtTarget() const {
    return engine::LookRotation(engine::Normalized(_target->Position() - GetTransform().Position()));
}

}  // namespace game
