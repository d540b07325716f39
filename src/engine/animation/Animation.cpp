/*
 * Steps the animators in two passes: the first advances time and raises clip events, the second
 * poses joints. Culling affects just the second pass, so events arrive for figures out of view
 * too.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/Playback.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"

namespace engine {

void Animation::Update() {
    // Events may switch animators on and off. None is freed before the frame ends.
    for (const Animator* animator : std::vector(_animators)) {
        // The loop runs over a copy, which may still hold an animator that an earlier event
        // switched off.
        if (!animator->Owner().IsActive()) continue;
        const std::shared_ptr<Playback> playback = animator->GetPlayback();
        playback->Advance(Time::DeltaTime(animator->_clock));
    }

    const Frustum view = Camera::Main() != nullptr ? Frustum(Camera::Main()->ViewProjection()) : Frustum();
    for (const Animator* animator : _animators) {
        const float radius = animator->_cullRadius;
        const Transform& transform = animator->GetTransform();
        // The radius grows with the object's vertical scale: 2 at a scale of 1.5 tests a ball of
        // radius 3.
        const bool isCulled =
            radius > 0 && !view.Touches({transform.Position(), radius * std::abs(transform.Scale().y)});
        if (!isCulled) animator->GetPlayback()->Pose();
    }
}

}  // namespace engine
