/*
 * Runs the two layers of a controller and hands their clips and times to the skeleton. Each frame
 * Advance first takes the transitions that flags ask for, then moves each layer's time and raises
 * the events it passes; Pose applies the result later. A layer whose current state is null is
 * idle, which is how an empty layer starts and how Stop leaves both. Event receivers may change
 * state or stop the playback in mid-step, so each entry is counted and the count is compared after
 * every event.
 */
#include "engine/animation/Playback.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace engine {

namespace {

/// Bounds the work of one frame, whatever the speed and length.
constexpr float MostCyclesInAFrame = 100;

const AnimatorController::Layer::Entry* Named(const AnimatorController::Layer& states, std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimatorController::Layer::Entry::first);
    return found != states.end() ? &*found : nullptr;
}

void Raise(const Object& object, std::string_view event) {
    // Goes by index and asks for the size each time, because a receiver may change the list of
    // components.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        auto* receiver = dynamic_cast<IAnimationEvents*>(object.Components()[index].get());
        if (receiver != nullptr) Guarded(object, [&] { receiver->OnAnimationEvent(event); });
    }
}

}  // namespace

Playback::Playback(Object& root, const AnimatorController* controller) : _root(root), _skeleton(root, {}) {
    if (controller == nullptr) return;
    _layers = {Layer{&controller->States()}, Layer{&controller->Overlay()}};
    for (Layer& layer : _layers) {
        if (!layer.states->empty()) layer.current = &*layer.states->begin();
    }
    // The skeleton was made without clips, as the layers that name them were not set up yet.
    Rebind();
}

bool Playback::Play(std::string_view name, bool isRestart) {
    for (Layer& layer : _layers) {
        const NamedState* state = layer.current != nullptr ? Named(*layer.states, name) : nullptr;
        if (state == nullptr) continue;
        // A running state is left alone, but one whose clip has ended, with its time held at 1,
        // starts again.
        if (isRestart || state != layer.current || layer.time >= 1) Enter(layer, *state);
        return true;
    }
    return false;
}

std::string_view Playback::CurrentState() const {
    return _layers[Base].current != nullptr ? _layers[Base].current->first : std::string_view();
}

void Playback::Advance(float deltaTime) {
    for (Layer& layer : _layers) {
        if (layer.current == nullptr) continue;
        TakeTransitions(layer);
        // At a delta of 0, as on a stopped clock, transitions are still taken, but no time passes
        // and no events are raised.
        if (deltaTime > 0) Run(layer, deltaTime);
    }
    _skeleton.Advance(deltaTime);
}

void Playback::Pose() {
    const auto momentOf = [](const Layer& layer) {
        return Skeleton::Moment{layer.current != nullptr ? layer.current->second.clip : nullptr, layer.time};
    };
    _skeleton.Pose(momentOf(_layers[Base]), momentOf(_layers[Overlay]));
}

void Playback::Rebind() {
    _skeleton.ReturnToRest();
    _skeleton = Skeleton(_root, AllClips());
}

void Playback::Stop() {
    _skeleton.ReturnToRest();
    for (Layer& layer : _layers) {
        layer.current = nullptr;
        // Tells a RaiseDueEvents under way that its state is gone, before it would use the null
        // current state.
        ++layer.entries;
    }
}

float Playback::FloatOf(std::string_view name) const {
    const auto found = floats.find(name);
    return found != floats.end() ? found->second : 1;
}

std::vector<const AnimationClip*> Playback::AllClips() const {
    std::vector<const AnimationClip*> clips;
    for (const Layer& layer : _layers) {
        if (layer.current == nullptr) continue;
        for (const auto& [name, state] : *layer.states) {
            if (state.clip != nullptr) clips.push_back(state.clip);
        }
    }
    return clips;
}

void Playback::Enter(Layer& layer, const NamedState& state) {
    // Fades both the clip being left and the one being entered, over the new state's fade time.
    _skeleton.Fade(layer.current->second.clip, state.second.fade);
    _skeleton.Fade(state.second.clip, state.second.fade);
    // Time and the count of raised events start over, while entries counts on, so that even a
    // restart of the same state can be noticed.
    layer = {.states = layer.states, .current = &state, .entries = layer.entries + 1};
}

void Playback::EnterNext(Layer& layer) {
    const NamedState* next = Named(*layer.states, layer.current->second.next);
    // An empty or unknown next leads to the layer's first state.
    Enter(layer, next != nullptr ? *next : *layer.states->begin());
}

void Playback::TakeTransitions(Layer& layer) {
    const std::string& holder = layer.current->second.whileTrue;
    if (!holder.empty() && !flags.contains(holder)) EnterNext(layer);
    if (flags.empty()) return;

    for (const NamedState& state : *layer.states) {
        // Erasing uses the trigger up. The first match ends the search, so triggers of later
        // states stay set for a later frame.
        const bool isTriggered = !state.second.trigger.empty() && flags.erase(state.second.trigger) > 0;
        const bool isHeld = !state.second.whileTrue.empty() && flags.contains(state.second.whileTrue);
        // A held state does not give way to another bool: while one bool holds the layer, setting
        // a second changes nothing until the first is cleared. A trigger still interrupts.
        if (isTriggered || (isHeld && layer.current->second.whileTrue.empty())) return Enter(layer, state);
    }
}

void Playback::Run(Layer& layer, float deltaTime) {
    const AnimatorState& state = layer.current->second;
    // Without a clip there is no end to reach, so next is not followed from here; a flag or Play
    // must lead out.
    if (state.clip == nullptr) return;

    const float speed = state.speed * FloatOf(state.speedParameter);
    // Time is a fraction of the clip: 0.1 seconds at speed 2 in a clip of 0.5 seconds adds 0.4. A
    // speed of 0 or below holds the time still.
    if (speed > 0) layer.time += std::min(deltaTime * speed / state.clip->length, MostCyclesInAFrame);

    // Each pass finishes one cycle. From 0.9, a step of 0.4 gives 1.3: the rest of this cycle's
    // events are raised, then time drops to 0.3 and the next cycle's events up to there follow.
    while (RaiseDueEvents(layer) && layer.time >= 1) {
        // A state that a bool holds is left only when the bool is cleared, and then starts no further cycle.
        const bool isOver = state.whileTrue.empty() ? !state.next.empty() : !flags.contains(state.whileTrue);
        // Time beyond the end is not carried into the next state.
        if (isOver) return EnterNext(layer);
        if (!state.clip->isLooping) {
            // Holds the last pose. The count of raised events is kept, so they do not repeat while
            // the state waits.
            layer.time = 1;
            return;
        }
        layer.time -= 1;
        layer.eventsRaised = 0;
    }
}

/// False when a receiver has left the state.
bool Playback::RaiseDueEvents(Layer& layer) {
    // Entries is compared rather than the state, because a receiver may restart the very state it
    // is in.
    const unsigned entries = layer.entries;
    std::size_t count = 0;
    for (const auto& [name, time] : layer.current->second.clip->events) {
        if (++count <= layer.eventsRaised || time > layer.time) continue;
        // Set before the receiver runs; afterwards it would overwrite the fresh count of a state
        // that the receiver entered.
        layer.eventsRaised = count;
        Raise(_root, name);
        if (layer.entries != entries) return false;
    }
    return true;
}

}  // namespace engine
