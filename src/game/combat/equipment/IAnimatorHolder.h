#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

/// Access to the animation of whichever armour model a unit wears now.
class IAnimatorHolder {
public:
    /// Null until an armour is worn.
    virtual engine::Animator* GetAnimator() const = 0;

    /// Sets one of the armour's triggers and resets the others.
    virtual void SetTrigger(std::string_view name) = 0;

protected:
    ~IAnimatorHolder() = default;
};

}  // namespace game
