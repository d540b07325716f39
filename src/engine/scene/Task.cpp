/*
 * A handle locks its weak pointer for each call, so an empty or expired one simply counts as not
 * running.
 */
#include "engine/scene/Task.h"

#include "engine/scene/Component.h"

namespace engine {

Task::Task(Object& owner) : _owner(owner) {}

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<Task> task = _task.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() const {
    if (const std::shared_ptr<Task> task = _task.lock()) task->Stop();
}

}  // namespace engine
