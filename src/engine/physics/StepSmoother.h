#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

/// Shows transforms that move in physics steps between their last two positions, since frames and steps do not keep
/// time with each other. A position that is written outside a step is taken as it is.
class StepSmoother {
public:
    void Add(Transform& transform);

    /// The transform was warped within this step: nothing of its earlier position is to be shown.
    void Snap(const Transform& transform);

    /// Puts everything back where the last step left it.
    void Restore();

    void BeginStep();
    void EndStep();

    /// `lag` is the part of the last step, from 0 to 1, that the frame has not reached yet.
    void Show(float lag);

private:
    /// Positions are local.
    struct Entry {
        Ref<Transform> transform;
        Vec3 from;
        Vec3 to;
        Vec3 shown;
    };

    Entry* Find(const Transform& transform);

    std::vector<Entry> _entries;
};

}  // namespace engine
