#pragma once

#include <optional>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

/// The library's place for one template. Fields can point at it before the template is built, so templates and assets
/// may refer to each other in circles.
struct TemplateSlot {
    const Object* top = nullptr;
};

/// Where a copy goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    Ref<Transform> parent{};
    std::optional<Vec3> position{};  ///< In the world.
    std::optional<Quat> rotation{};  ///< In the world.
};

/// Puts a copy of the tree into the world, named "<name>(Clone)". Its components are created before this returns.
Object& PlaceCopy(const Object& original, const Placement& placement);

[[noreturn]] void ThrowEmptyTemplate();

/// A dormant object tree whose top object has a `T`. It can be read and placed, never changed, and no search finds it.
/// It lasts as long as the application. Using an empty one throws.
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(const TemplateSlot* slot) : _slot(slot) {}

    template <class U, class = std::enable_if_t<std::is_same_v<T, Object> || std::is_convertible_v<U*, T*>>>
    Template(const Template<U>& other) : _slot(other.Slot()) {}

    /// `_prefab.Place({.parent = _holder, .position = point})`.
    T& Place(const Placement& placement = {}) const {
        if (Get() == nullptr) ThrowEmptyTemplate();
        return *In(PlaceCopy(*_slot->top, placement));
    }

    /// Null when empty.
    const T* Get() const { return *this ? In(*_slot->top) : nullptr; }

    const T& operator*() const {
        const T* target = Get();
        if (target == nullptr) ThrowEmptyTemplate();
        return *target;
    }
    const T* operator->() const { return &**this; }

    explicit operator bool() const { return _slot != nullptr && _slot->top != nullptr; }
    bool operator==(const Template&) const = default;

    const TemplateSlot* Slot() const { return _slot; }

private:
    template <class O>
    static auto* In(O& top) {
        if constexpr (std::is_same_v<T, Object>) {
            return &top;
        } else {
            return top.template Find<T>();
        }
    }

    const TemplateSlot* _slot = nullptr;
};

}  // namespace engine
