/*
 * Reads an emitter's settings from content and works out how far its particles fly, which both the
 * reach of an effect and the place of each particle rest on.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"

namespace engine {

void Emitter::Describe(Fields& fields) {
    fields.Optional("shape", shape);
    fields.Optional("flat", isFlat);
    fields.Optional("glow", glow);

    fields.Optional("count", count);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("life", life);

    fields.Optional("at", at);
    fields.Optional("radius", radius);
    fields.Optional("spread", spread);
    fields.Optional("speed", speed);
    fields.Optional("drag", drag);
    fields.Optional("gravity", gravity);
    fields.Optional("orbit", orbit);
    fields.Optional("trail", isTrail);

    fields.Optional("size", size);
    fields.Optional("stretch", stretch);
    fields.Optional("spin", spin);
    fields.Optional("colors", colors);
    fields.Optional("endColor", endColor);
    fields.Optional("grow", grow);
    fields.Optional("fade", fade);
}

float Emitter::Reach() const {
    // The parts are added as if they all pointed the same way. The sign of a speed is dropped,
    // since a negative one carries just as far backwards.
    const float flight = std::max(std::abs(speed.x), std::abs(speed.y)) * Travel(life.y);
    const float fall = std::abs(gravity) * life.y * life.y / 2;
    return glm::length(at) + radius.y + flight + fall + size.y * std::max(stretch, 1.0f);
}

float Emitter::Travel(float seconds) const {
    // The speed decays as exp(-drag * t), and this is its sum over time. With a drag of 2, one
    // second gives (1 - 0.135) / 2 = 0.43 and no time gives more than 0.5. Without drag the
    // formula would divide by 0.
    return drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
}

}  // namespace engine
