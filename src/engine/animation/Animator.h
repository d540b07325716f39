#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class AnimatorController;
class Playback;

/// Moves the named objects below it, its joints, by the states of a controller. Clip events go to the components of its
/// object that are `IAnimationEvents`. A parameter that the controller does not use may be set, and does nothing.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    const AnimatorController* Controller() const { return _controller; }

    /// Another controller starts in its first states, with all parameters cleared.
    void SetController(const AnimatorController* controller);

    /// Goes to a state of either layer; one that is running already is left running. An unknown name logs a warning.
    void Play(std::string_view state);
    void PlayFromStart(std::string_view state);

    /// The name of the base layer's state; empty without a controller.
    std::string_view CurrentState() const;

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);

    /// A trigger stays set until a state takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Looks for its joints again, after objects were added below it.
    void Rebind();

private:
    friend class Animation;

    int ExecutionOrder() const override { return EngineOrder; }
    void OnCreate() override { ShowExtras(true); }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    const std::shared_ptr<Playback>& GetPlayback() const;
    void ShowExtras(bool isShown);
    void Start(std::string_view state, bool isRestart);

    const AnimatorController* _controller = nullptr;
    Clock _clock = Clock::Game;

    /// Above 0, its joints move only while a ball of this radius round it is in view. Its events never depend on that.
    float _cullRadius = 0;

    /// Made on first use. Shared with the step under way, because an event's receiver may swap the controller.
    mutable std::shared_ptr<Playback> _playback;
};

}  // namespace engine
