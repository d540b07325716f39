#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A marker along the tutorial's way, hidden until it is asked for.
class TutorialWaypointArrow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Transform& Target() const { return _target ? *_target : GetTransform(); }

    void Show() { SetShown(true); }
    void Hide(bool /*isRemoveFromController*/) { SetShown(false); }

private:
    void OnCreate() override { SetShown(_isActiveTutorial); }

    void SetShown(bool isShown);

    engine::Ref<engine::Transform> _target;
    bool _isActiveTutorial = false;
};

}  // namespace game
