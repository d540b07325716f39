#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

namespace engine {

/// One animator's way through the states of one controller.
class Playback {
public:
    /// Without a controller it only keeps parameters.
    Playback(Object& root, const AnimatorController* controller);

    /// False when there is no such state.
    bool Play(std::string_view name, bool isRestart);
    std::string_view CurrentState() const;

    /// Takes the transitions that are due and runs the clips on, raising every event on the way.
    void Advance(float deltaTime);
    void Pose();
    void Rebind();

    /// Puts the joints back and raises nothing more, even when called by the receiver of an event.
    void Stop();

    std::set<std::string, std::less<>> flags;  ///< The bools and triggers that are set.
    std::map<std::string, float, std::less<>> floats;

private:
    enum LayerIndex { Base, Overlay };

    using NamedState = AnimatorController::Layer::Entry;

    struct Layer {
        const AnimatorController::Layer* states = nullptr;
        const NamedState* current = nullptr;  ///< Null when it has no states.
        float time = 0;                       ///< As a fraction of the clip.
        std::size_t eventsRaised = 0;         ///< In this cycle.
        unsigned entries = 0;                 ///< Shows whether an event's receiver has played something else.
    };

    /// 1 for a parameter that was never set.
    float FloatOf(std::string_view name) const;

    std::vector<const AnimationClip*> AllClips() const;
    void Enter(Layer& layer, const NamedState& state);
    void EnterNext(Layer& layer);
    void TakeTransitions(Layer& layer);
    void Run(Layer& layer, float deltaTime);
    bool RaiseDueEvents(Layer& layer);

    Object& _root;
    std::array<Layer, 2> _layers;
    Skeleton _skeleton;
};

}  // namespace engine
