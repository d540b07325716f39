#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Whether a step shows the arrow.
enum class TutorialArrowType { None, Any };

/// From how far away the arrow leaves the hero for its target.
enum class TutorialArrowRange { None, Default, Long };

/// The arrow's distances, and how its view sits in it while it leads and while it marks.
struct TutorialArrowData {
    void Describe(engine::Fields& fields);

    float GetChangeOffsetDistance(TutorialArrowRange range) const;

    float DefaultChangeOffsetDistance = 0;
    float LongChangeOffsetDistance = 0;
    float ZRotation = 0;
    engine::Vec3 DefaultStartOffset{0};
    engine::Vec3 NearStartOffset{0};
};

/// Floats beside the hero and points at the tutorial's target; once the hero is near, it moves over the target.
class TutorialArrow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Transform& playerTransform);
    void SetContent(engine::Transform& target, TutorialArrowType type, TutorialArrowRange range);
    void Clear();

    void Show() const { _view->SetActive(true); }
    void Hide() const { _view->SetActive(false); }
    bool IsShowType() const { return _type == TutorialArrowType::Any; }

    /// Null while it points at nothing.
    const engine::Transform* Target() const { return _target.Get(); }

private:
    void OnFrame(float deltaTime) override;

    void UpdateVisibility(bool isShow) const { _view->SetActive(isShow && IsShowType()); }
    bool IsPlayerNear() const;
    void Move(bool isNear, float deltaTime) const;
    void RollView(bool isNear) const;
    engine::Quat LookAtTarget() const;

    engine::Ref<engine::Object> _view;
    float _moveSpeed = 0;
    float _rotationSpeed = 0;
    engine::Vec3 _offsetFromPlayer{0, 1, 0};
    engine::Vec3 _offsetFromTarget{0, 1, 0};
    TutorialArrowData _data;

    engine::Ref<engine::Transform> _playerTransform;
    engine::Ref<engine::Transform> _target;
    TutorialArrowType _type = TutorialArrowType::None;
    TutorialArrowRange _range = TutorialArrowRange::None;
};

}  // namespace game
