#pragma once

#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Animator;

/// The frame's step for all animators that are switched on.
class Animation final : public Service<Animation> {
public:
    void Update();

private:
    friend class Animator;

    std::vector<Animator*> _animators;  ///< In the order they were switched on.
};

}  // namespace engine
