#pragma once

#include <utility>

#include "game/framework/core/Singleton.h"

namespace game {

/// Hosts the timed sequences of those who cannot host their own. They stop when the scene ends.
class CoroutineController final : public Singleton<CoroutineController> {
public:
    engine::TaskHandle StartChildCoroutine(engine::Sequence routine) { return StartSequence(std::move(routine)); }
};

}  // namespace game
