#pragma once

#include <memory>

namespace engine {

class Task;

/// Stands for a running sequence, delayed call or tween. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const;

    /// Does nothing when it has ended already. A sequence that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> _task;
};

}  // namespace engine
