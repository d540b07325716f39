#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sun and the sky. Level ground in the sun shows its own colour times `sun`.
struct Light {
    bool operator==(const Light&) const = default;

    Vec3 toSun = glm::normalize(Vec3(-0.45f, 0.84f, -0.3f));
    Color sun{1, 1, 0.98f};
    Color shade{0.71f, 0.71f, 0.87f};  ///< What is left of a colour where the sun does not reach.
    Color sky{0.66f, 0.87f, 0.98f};    ///< The background and the fog.
};

/// Sets the light of the scene it is in. Without one, the world lies in a clear noon.
class Daylight final : public Component {
public:
    static Light Current();

    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    Light _light;
};

}  // namespace engine
