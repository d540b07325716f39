#pragma once

#include <string_view>
#include <vector>

namespace engine {
class AnimatorController;
class Mistakes;
struct Location;
}  // namespace engine

namespace game {

/// A state, trigger or bool that a unit asks of its animator by name.
struct AnimationUse {
    std::string_view name;
    bool isSwing = false;  ///< The unit waits for the events of the blow and of the swing's end.
};

using AnimationUses = std::vector<AnimationUse>;

// For the content check: each reports the uses that the controller cannot serve. A missing controller serves none.
void CheckStates(const engine::AnimatorController* controller, const AnimationUses& uses, const engine::Location& where,
                 engine::Mistakes& mistakes);
void CheckParameters(const engine::AnimatorController* controller, const AnimationUses& uses,
                     const engine::Location& where, engine::Mistakes& mistakes);

}  // namespace game
