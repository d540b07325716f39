/*
 * Poses a figure through offsets from the rest pose that each transform had when the skeleton was
 * built. The constructor gathers the joints that the clips name, `Fade` marks where a blend
 * starts, `Advance` moves the shared clock, and `Pose` picks a clip for each joint, blends and
 * writes. Joints point into the clips' own motions, so the clips have to outlive the skeleton.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

JointPose Blend(JointPose from, const JointPose& to, float weight) {
    // Angles go the short way, so that a joint which has spun round does not unwind.
    for (int axis = 0; axis < 3; ++axis) {
        const float target = to.parts[JointPose::Rotation][axis];
        float& angle = from.parts[JointPose::Rotation][axis];
        // The start is rewritten and not the target, so the blend still ends on the target's own
        // angle.
        angle = target - DeltaAngle(angle, target);
    }
    for (std::size_t part = 0; part < from.parts.size(); ++part) {
        from.parts[part] += (to.parts[part] - from.parts[part]) * weight;
    }
    return from;
}

}  // namespace

// Depth first: a child's whole subtree comes before its next sibling, and the first match wins.
// The root's own name is not compared.
Object* FindJoint(Object& root, std::string_view name) {
    if (name == ".") return &root;
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (Object* found = FindJoint(*child, name)) return found;
    }
    return nullptr;
}

Skeleton::Skeleton(Object& root, const std::vector<const AnimationClip*>& clips) {
    for (const AnimationClip* clip : clips) {
        for (const auto& [name, motion] : clip->joints) {
            Object* object = FindJoint(root, name);
            if (object != nullptr) JointOf(object->GetTransform()).motions.emplace_back(clip, &motion);
        }
    }
}

void Skeleton::Fade(const AnimationClip* clip, float seconds) {
    for (Joint& joint : _joints) {
        if (joint.MotionIn(clip) == nullptr) continue;
        // Starting from the shown pose lets one fade interrupt another without a jump.
        joint.fadeFrom = joint.shown;
        joint.fadeStart = _now;
        joint.fadeLength = seconds;
    }
}

void Skeleton::Pose(Moment base, Moment overlay) {
    for (Joint& joint : _joints) {
        // The overlay wins only for joints that its clip moves. `moment.clip` is read only after a
        // motion was found, so it may be null.
        const Moment& moment = joint.MotionIn(overlay.clip) != nullptr ? overlay : base;
        const JointMotion* motion = joint.MotionIn(moment.clip);
        const JointPose pose = motion != nullptr ? motion->PoseAt(moment.time, moment.clip->isLooping) : JointPose();

        // In a fade of 0.2 seconds, 0.05 seconds give a weight of 0.25. A length of 0 fails the
        // comparison and never divides.
        const auto faded = static_cast<float>(_now - joint.fadeStart);
        joint.Show(faded < joint.fadeLength ? Blend(joint.fadeFrom, pose, faded / joint.fadeLength) : pose);
    }
}

void Skeleton::ReturnToRest() {
    for (Joint& joint : _joints) joint.Show({});
}

Skeleton::Joint& Skeleton::JointOf(Transform& transform) {
    for (Joint& joint : _joints) {
        if (joint.transform.Get() == &transform) return joint;
    }
    // The rest pose is taken before this skeleton moves the joint. The returned reference holds
    // only until another joint is added.
    _joints.push_back({transform, transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    return _joints.back();
}

const JointMotion* Skeleton::Joint::MotionIn(const AnimationClip* clip) const {
    for (const auto& [each, motion] : motions) {
        if (each == clip) return motion;
    }
    return nullptr;
}

/// Only what changes is written, which leaves the rest of the transform to layouts and tweens.
void Skeleton::Joint::Show(const JointPose& pose) {
    const auto& [position, angles, scale] = pose.parts;
    if (!transform) return;
    if (position != shown.parts[JointPose::Position]) transform->SetLocalPosition(restPosition + position);
    if (angles != shown.parts[JointPose::Rotation]) transform->SetLocalRotation(restRotation * FromEuler(angles));
    if (scale != shown.parts[JointPose::Scale]) transform->SetLocalScale(restScale * scale);
    shown = pose;
}

}  // namespace engine
