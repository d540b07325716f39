/*
 * Passes a component's timed work to the current scheduler: sequences are tied to the component
 * itself, delayed calls to its owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"

namespace engine {

TaskHandle Component::StartSequence(Sequence sequence) {
    return Scheduler::Current().StartSequence(*this, std::move(sequence));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call, Clock clock) {
    return Scheduler::Current().CallAfter(Owner(), seconds, clock, std::move(call));
}

}  // namespace engine
