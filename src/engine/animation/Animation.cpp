#include "engine/animation/Animation.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/animation/Playback.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

/// The four sides of what the main camera sees. Without a camera, nothing counts as out of view.
class View {
public:
    View() {
        if (Camera::Main() == nullptr) return;
        const Mat4 rows = glm::transpose(Camera::Main()->ViewProjection());
        _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
        for (glm::vec4& side : _sides) side /= glm::length(Vec3(side));
    }

    bool Shows(const Transform& transform, float radius) const {
        const glm::vec4 center(transform.Position(), 1);
        const float reach = radius * transform.Scale().y;
        return std::ranges::none_of(_sides, [&](const glm::vec4& side) { return glm::dot(side, center) < -reach; });
    }

private:
    std::array<glm::vec4, 4> _sides{};
};

}  // namespace

void Animation::Update() {
    // Events may switch animators on and off. None is freed before the frame ends.
    for (const Animator* animator : std::vector(_animators)) {
        if (!animator->Owner().IsActive()) continue;
        const std::shared_ptr<Playback> playback = animator->GetPlayback();
        playback->Advance(Time::DeltaTime(animator->_clock));
    }

    const View view;
    for (const Animator* animator : _animators) {
        const float radius = animator->_cullRadius;
        if (radius <= 0 || view.Shows(animator->GetTransform(), radius)) animator->GetPlayback()->Pose();
    }
}

}  // namespace engine
