#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Object;

/// Something that an object has asked to happen over time. It ends with that object at the latest.
class Task {
public:
    /// Frame times are floats, so their sum can fall a hair short of the time they stand for.
    static constexpr double TimeTolerance = 1e-6;

    explicit Task(Object& owner);
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    Object* Owner() const { return _owner.Get(); }

    virtual bool IsRunning() const { return !_isStopped && _owner; }
    virtual void Stop() { _isStopped = true; }

    /// Called once a frame while it is running.
    virtual void Advance() = 0;

private:
    Ref<Object> _owner;
    bool _isStopped = false;
};

}  // namespace engine
