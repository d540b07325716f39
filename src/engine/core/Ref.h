#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Tells whether one particular `Tracked` still exists.
class Life {
public:
    Life() = default;

    bool IsAlive() const { return _generation != nullptr && *_generation == _born; }

    /// Unique among the living.
    const void* Identity() const { return _generation; }

private:
    friend class Tracked;

    explicit Life(const std::uint64_t* generation) : _generation(generation), _born(*generation) {}

    const std::uint64_t* _generation = nullptr;
    std::uint64_t _born = 0;
};

/// The base of whatever a `Ref` can point at: objects, transforms, components, and any plain class that needs it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life GetLife() const { return Life(_generation); }

private:
    std::uint64_t* _generation;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle that reads as empty once its target is gone. Using an empty one throws.
///
/// `T` may be an interface that the target implements, and need only be declared where the handle is a member.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : _target(&target), _life(target.GetLife()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target), _life(target != nullptr ? target->GetLife() : Life()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.GetLife()) {}

    /// Points at something that lives exactly as long as `owner`, such as one of its members.
    Ref(const Tracked& owner, T& member) : _target(&member), _life(owner.GetLife()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    Life GetLife() const { return _life; }

    T& operator*() const {
        if (!_life.IsAlive()) ThrowEmptyRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return _life.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace engine
