#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The warning on the ground of an area attack: a ring that shows its reach, filling up as the blow nears.
class AoeCircleVision final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateExternalCircle(float diameter);

    /// From 0 to 1.
    void UpdateInsideCircle(float fraction);

private:
    engine::Ref<engine::Transform> _insideCircle;
};

}  // namespace game
