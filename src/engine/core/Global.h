#pragma once

namespace engine {

/// What every `Global` has in common: a place in the list of things to reset.
class GlobalBase {
public:
    /// Drops the value of every global, the newest first. The application does this as it ends.
    static void ResetAll();

protected:
    constexpr GlobalBase() = default;
    ~GlobalBase() = default;

    void Enlist();

private:
    virtual void Reset() = 0;

    GlobalBase* _older = nullptr;
};

/// Process-wide state that starts afresh with every application. The value is made on first use.
///
///     struct State { int counter = 1; };
///     engine::Global<State> state;
///     ... state->counter++;
template <class T>
class Global final : GlobalBase {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& operator*() {
        if (_value == nullptr) {
            _value = new T();
            Enlist();
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override {
        T* value = _value;
        _value = nullptr;
        delete value;
    }

    T* _value = nullptr;
};

}  // namespace engine
