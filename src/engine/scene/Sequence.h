#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/TaskHandle.h"

namespace engine {

class Component;

/// A wait of game time.
struct Seconds {
    explicit Seconds(float seconds) : value(seconds) {}

    float value;
};

struct NextFrame {};

/// A timed sequence: a coroutine that a component hosts with `StartSequence`. It can wait for
///
///     co_await engine::NextFrame();
///     co_await engine::Seconds(0.5f);
///     co_await handle;           // a sequence that is already running
///     co_await OtherSequence();  // a part of this one: same host, and stopped along with it
///
/// Every wait lasts at least until the next frame. Take arguments by value and check handles after each wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return {}; }
        std::suspend_always await_transform(Seconds seconds);
        std::suspend_always await_transform(const TaskHandle& other);
        std::suspend_always await_transform(Sequence&& part);

        Ref<Component> host;
        double secondsLeft = 0;
        TaskHandle awaited;
        bool ownsAwaited = false;
    };

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class SequenceTask;

    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

}  // namespace engine
