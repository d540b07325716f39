/*
 * Checks that an animator controller can serve the names that units ask of it, and reports each
 * one that it cannot. States and parameters share one loop and differ in the lookup that finds the
 * state behind a name. A swing must also raise its two events in order.
 */
#include "game/combat/equipment/AnimationCheck.h"

#include <algorithm>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/content/Mistakes.h"
#include "game/combat/equipment/AnimationNames.h"

namespace game {
namespace {

using engine::AnimatorController;
using Lookup = const engine::AnimatorState* (AnimatorController::*)(std::string_view) const;

bool IsSwing(const engine::AnimatorState& state) {
    const std::vector<std::string> events = AnimatorController::EventsOf(state);
    // The second search starts at the blow, so an end that comes only before it does not count.
    // Without a blow the first search returns the end of the list, the second has nothing to
    // search, and the result is false.
    return std::find(std::ranges::find(events, BlowEventName), events.end(), EndOfSwingEventName) != events.end();
}

void CheckUses(const AnimatorController* controller, Lookup lookup, std::string_view kind, const AnimationUses& uses,
               const engine::Location& where, engine::Mistakes& mistakes) {
    const bool isNamed = controller != nullptr && !controller->Path().empty();
    const std::string_view owner = isNamed ? std::string_view(controller->Path()) : "the animator";
    for (const AnimationUse& use : uses) {
        // Without a controller every use resolves to null, so each is reported by name.
        const engine::AnimatorState* state = controller != nullptr ? (controller->*lookup)(use.name) : nullptr;
        if (state == nullptr) {
            mistakes.Add(where, "{} has no {} \"{}\"", owner, kind, use.name);
        } else if (use.isSwing && !IsSwing(*state)) {
            // Reported only for a state that exists, so one use yields one mistake at most.
            mistakes.Add(where, "\"{}\" of {} must raise {} and then {}", use.name, owner, BlowEventName,
                         EndOfSwingEventName);
        }
    }
}

}  // namespace

void CheckStates(const AnimatorController* controller, const AnimationUses& uses, const engine::Location& where,
                 engine::Mistakes& mistakes) {
    CheckUses(controller, &AnimatorController::FindState, "state", uses, where, mistakes);
}

void CheckParameters(const AnimatorController* controller, const AnimationUses& uses, const engine::Location& where,
                     engine::Mistakes& mistakes) {
    CheckUses(controller, &AnimatorController::FindStateOf, "trigger or bool", uses, where, mistakes);
}

}  // namespace game
