#pragma once

#include "engine/canvas/Control.h"

namespace engine {

/// A stick that appears wherever a finger comes down in its rectangle. The steering keys deflect it too.
class Joystick final : public Control {
public:
    void Describe(Fields& fields) override;

    /// At most 1 long, except that an axis that snaps is -1, 0 or 1.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    /// No input and the handle in the middle, until the finger moves again.
    void Reset();

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isTap) override;

    /// How far from where it came down a finger deflects it fully, in pixels.
    float Reach() const;

private:
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override;

    Vec2 Deflection() const;
    void ShowDeflection();

    Ref<Transform> _base;    ///< Shown under the finger while there is one.
    Ref<Transform> _handle;  ///< A child of the base.
    float _radius = 60;
    bool _snapX = false;
    bool _snapY = false;

    Vec2 _origin{0};
    Vec2 _fingerDeflection{0};
    bool _isHeld = false;
};

}  // namespace engine
