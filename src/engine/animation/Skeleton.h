#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/JointMotion.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
class Object;
class Transform;

/// The first object of a name below `root`, or `root` itself for "."; null when there is none.
Object* FindJoint(Object& root, std::string_view name);

/// The transforms that a controller's clips move, their rest poses, and the blending from one clip into the next.
class Skeleton {
public:
    /// A clip and how far it has run. Without a clip it moves nothing.
    struct Moment {
        const AnimationClip* clip;
        float time;
    };

    /// A clip may name joints that this figure does not have.
    Skeleton(Object& root, const std::vector<const AnimationClip*>& clips);

    /// From here on, the joints that the clip moves blend from how they are shown now.
    void Fade(const AnimationClip* clip, float seconds);

    void Advance(float deltaTime) { _now += deltaTime; }
    void Pose(Moment base, Moment overlay);
    void ReturnToRest();

private:
    struct Joint {
        const JointMotion* MotionIn(const AnimationClip* clip) const;
        void Show(const JointPose& pose);

        Ref<Transform> transform;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        std::vector<std::pair<const AnimationClip*, const JointMotion*>> motions{};
        JointPose shown{};
        JointPose fadeFrom{};
        double fadeStart = 0;
        float fadeLength = 0;
    };

    Joint& JointOf(Transform& transform);

    std::vector<Joint> _joints;
    double _now = 0;
};

}  // namespace engine
