#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Task.h"

namespace engine {

/// Keeps the running sequences, delayed calls and tweens, and advances each kind in the order they were started.
class Scheduler final : public Service<Scheduler> {
public:
    TaskHandle StartSequence(Component& host, Sequence sequence);
    TaskHandle CallAfter(Object& owner, float seconds, Clock clock, std::function<void()> call);
    TaskHandle AddTween(std::shared_ptr<Task> tween);
    void CancelTweens(const Object& owner);

    void Advance();

    /// How many tasks of all kinds are kept, for leak hunting.
    std::size_t TaskCount() const { return _sequences.size() + _calls.size() + _tweens.size(); }

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    static void Advance(Tasks& tasks);

    Tasks _sequences;
    Tasks _calls;
    Tasks _tweens;
};

}  // namespace engine
