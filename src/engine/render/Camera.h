#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A perspective view along its object's forward direction. The conversions need no window.
///
/// A screen point is in pixels and a viewport point runs from 0 to 1, both from the bottom left. The z of either is the
/// distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    /// The camera that the world is drawn with: the one switched on last. Null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;

    /// From the world to GL's clip space.
    Mat4 ViewProjection() const;

    float fieldOfView = 50;  ///< From the bottom of the screen to its top, in degrees.
    float nearDistance = 1;
    float farDistance = 200;

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    /// Half the width and height of the view at a distance of 1.
    Vec2 Spread() const;
};

}  // namespace engine
