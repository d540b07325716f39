/*
 * Describes and checks controllers, and answers lookups of their states. Both lookups go through
 * FindIn, which searches the base layer before the overlay, each in its stored order, so a name or
 * parameter found in both layers yields the base layer's state. The pointers returned point into
 * the controller and last no longer than its layers do.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Fields.h"

namespace engine {

namespace {

template <class Matches>
const AnimatorState* FindIn(const AnimatorController& controller, Matches matches) {
    for (const auto* layer : {&controller.States(), &controller.Overlay()}) {
        for (const auto& [name, state] : *layer) {
            if (matches(name, state)) return &state;
        }
    }
    return nullptr;
}

}  // namespace

void AnimatorState::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("speed", speed);
    fields.Optional("speedParameter", speedParameter);
    fields.Optional("trigger", trigger);
    fields.Optional("while", whileTrue);
    fields.Optional("next", next);
    fields.Optional("fade", fade);
}

void AnimatorController::Describe(Fields& fields) {
    fields.Required("states", _states);
    fields.Optional("overlay", _overlay);
    fields.Optional("shows", _shows);
}

void AnimatorController::Check(Mistakes& mistakes) const {
    for (const Layer* layer : {&_states, &_overlay}) {
        for (const auto& [name, state] : *layer) {
            // An empty next is valid: Playback falls back to the layer's first state where it
            // needs one. A next that names a state of the other layer is a mistake, because
            // Playback looks in the state's own layer.
            if (state.next.empty() || layer->Contains(state.next)) continue;
            mistakes.Add(Source(), "the state {} leads to {}, which is not in its layer", name, state.next);
        }
    }
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    return FindIn(*this, [&](const std::string& each, const AnimatorState&) { return each == name; });
}

const AnimatorState* AnimatorController::FindStateOf(std::string_view parameter) const {
    return FindIn(*this, [&](const std::string&, const AnimatorState& state) {
        // Without the test for an empty parameter, an empty name would match the first state that
        // lacks a trigger or a bool.
        return !parameter.empty() && (state.trigger == parameter || state.whileTrue == parameter);
    });
}

std::vector<std::string> AnimatorController::EventsOf(const AnimatorState& state) {
    std::vector<std::string> names;
    // A state may have no clip, and then has no events.
    if (state.clip == nullptr) return names;
    for (const auto& [name, time] : state.clip->events) names.push_back(name);
    return names;
}

}  // namespace engine
