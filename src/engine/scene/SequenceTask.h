#pragma once

#include <cstdint>

#include "engine/scene/Sequence.h"
#include "engine/scene/Task.h"

namespace engine {

/// Runs a sequence on its host, from one wait to the next.
class SequenceTask final : public Task {
public:
    SequenceTask(Component& host, Sequence sequence);

    bool IsRunning() const override;
    void Stop() override;
    void Advance() override;

    /// Runs up to the next wait.
    void Resume();

private:
    Sequence::promise_type& Wait() const { return _sequence._coroutine.promise(); }

    Sequence _sequence;
    std::uint32_t _hostSwitchOffCount;
    std::uint64_t _waitingSinceFrame = 0;
};

}  // namespace engine
