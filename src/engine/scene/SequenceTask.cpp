/*
 * Drives a coroutine from wait to wait. Each `co_await` records its condition in the promise;
 * `Advance` checks it once a frame and calls `Resume` when time is up and the awaited task has
 * ended.
 */
#include "engine/scene/SequenceTask.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace engine {

std::suspend_always Sequence::promise_type::await_transform(Seconds seconds) {
    secondsLeft = seconds.value;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(const TaskHandle& other) {
    awaited = other;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence&& part) {
    // The part runs up to its first wait right here, before the outer sequence suspends.
    awaited = host->StartSequence(std::move(part));
    ownsAwaited = true;
    return {};
}

SequenceTask::SequenceTask(Component& host, Sequence sequence)
    : Task(host.Owner()), _sequence(std::move(sequence)), _hostSwitchOffCount(host._switchOffCount) {
    Wait().host = host;
}

bool SequenceTask::IsRunning() const {
    return Task::IsRunning() && Owner()->IsActive() && Wait().host->_switchOffCount == _hostSwitchOffCount;
}

void SequenceTask::Stop() {
    Task::Stop();
    // Only a part started by this sequence is stopped with it; a handle that was merely awaited
    // runs on.
    if (Wait().ownsAwaited) Wait().awaited.Stop();
}

void SequenceTask::Advance() {
    if (Time::FrameCount() == _waitingSinceFrame) return;
    Wait().secondsLeft -= Time::DeltaTime();
    if (Wait().secondsLeft <= TimeTolerance && !Wait().awaited.IsRunning()) Resume();
}

void SequenceTask::Resume() {
    // Cleared before resuming, because the coroutine fills in its next wait during the call.
    Wait().secondsLeft = 0;
    Wait().awaited = {};
    Wait().ownsAwaited = false;
    _waitingSinceFrame = Time::FrameCount();

    Guarded(*Owner(), [this] { _sequence._coroutine.resume(); });
    if (_sequence._coroutine.done() || !IsRunning()) Stop();
}

}  // namespace engine
