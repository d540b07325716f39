#pragma once

#include <array>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/core/Math.h"

namespace engine {

class Reader;
struct Node;

/// How far a joint is from its rest pose.
struct JointPose {
    enum Part { Position, Rotation, Scale };

    /// A position to add, Euler angles to turn by, and a scale to multiply with.
    std::array<Vec3, 3> parts{Vec3(0), Vec3(0), Vec3(1)};
};

/// What a clip does to one joint.
struct JointMotion {
    struct Channel {
        JointPose::Part part;
        Vec3 axes;  ///< 1 on those that the track drives.
        Track track;
    };

    JointPose PoseAt(float time, bool isLooping) const;

    std::vector<Channel> channels;
};

/// A map from channels (`x`, `pitch`, `scale`, `scaleY` ...) to their keys: one value, values evenly spaced from time 0
/// to time 1, or a map from times to values.
void ReadValue(JointMotion& motion, const Node& node, Reader& reader);

}  // namespace engine
