#include "engine/scene/Scheduler.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/SequenceTask.h"

namespace engine {
namespace {

/// Counts from the frame after the one that asked for it.
class DelayedCall final : public Task {
public:
    DelayedCall(Object& owner, float seconds, Clock clock, std::function<void()> call)
        : Task(owner), _secondsLeft(seconds), _clock(clock), _call(std::move(call)) {}

    void Advance() override {
        if (Time::FrameCount() == _askedInFrame) return;
        _secondsLeft -= Time::DeltaTime(_clock);
        if (_secondsLeft > TimeTolerance) return;
        Stop();
        _call();
    }

private:
    double _secondsLeft;
    Clock _clock;
    std::function<void()> _call;
    std::uint64_t _askedInFrame = Time::FrameCount();
};

}  // namespace

TaskHandle Scheduler::StartSequence(Component& host, Sequence sequence) {
    const auto task = std::make_shared<SequenceTask>(host, std::move(sequence));
    _sequences.push_back(task);
    task->Resume();
    return TaskHandle(task);
}

TaskHandle Scheduler::CallAfter(Object& owner, float seconds, Clock clock, std::function<void()> call) {
    return TaskHandle(_calls.emplace_back(std::make_shared<DelayedCall>(owner, seconds, clock, std::move(call))));
}

TaskHandle Scheduler::AddTween(std::shared_ptr<Task> tween) {
    return TaskHandle(_tweens.emplace_back(std::move(tween)));
}

void Scheduler::CancelTweens(const Object& owner) {
    for (const std::shared_ptr<Task>& tween : _tweens) {
        if (tween->Owner() == &owner) tween->Stop();
    }
}

void Scheduler::Advance() {
    Advance(_sequences);
    Advance(_calls);
    Advance(_tweens);
}

void Scheduler::Advance(Tasks& tasks) {
    // By index, since a task may start others; those wait for the next round.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        Task& task = *tasks[index];
        if (!task.IsRunning()) continue;
        try {
            task.Advance();
        } catch (const std::exception& failure) {
            task.Stop();
            LogFailure(*task.Owner(), failure);
        }
    }

    // What has ended is freed only once the list is in order again, because that runs the destructors of game code.
    Tasks ended;
    for (std::shared_ptr<Task>& task : tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

}  // namespace engine
