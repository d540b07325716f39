#pragma once

#include <string>

#include "engine/animation/JointMotion.h"
#include "engine/content/Authored.h"
#include "engine/core/OrderedMap.h"

namespace engine {

/// Keyframed motion of named joints, and the events along the way. Times are fractions of the clip's length.
class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    float length = 1;  ///< Seconds.
    bool isLooping = false;
    OrderedMap<std::string, float> events;  ///< In order of time.
    OrderedMap<std::string, JointMotion> joints;
};

}  // namespace engine
