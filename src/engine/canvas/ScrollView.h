#pragma once

#include "engine/canvas/Control.h"

namespace engine {

/// A window onto taller content, moved up and down by dragging or with the wheel.
class ScrollView final : public Control {
public:
    void Describe(Fields& fields) override;

    /// A child. Its local y may be set freely: before it is next drawn, it is brought back to where it covers the view.
    Transform& Content() const { return *_content; }

    /// Upwards, in canvas units.
    void ScrollBy(float distance);

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    bool Clips() const override { return true; }

private:
    void OnAfterFrame(float deltaTime) override;

    Ref<Transform> _content;
    Vec2 _lastPoint{0};
};

}  // namespace engine
