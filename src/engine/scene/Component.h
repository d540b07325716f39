#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/content/Authored.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/TaskHandle.h"

namespace engine {

class Collider;

/// A piece of behaviour or data on an object. A derived class overrides the hooks it needs; they are private here
/// because there is never a reason to call the base's. An exception that leaves a hook is logged and the frame goes on.
class Component : public Authored, public Tracked {
public:
    /// The execution order of the engine's own components, which are ready before any of the game's is created.
    static constexpr int EngineOrder = -1000;

    Object& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }

    /// Runs a sequence at once up to its first wait. It stops when this component is switched off or destroyed.
    TaskHandle StartSequence(Sequence sequence);

    /// Calls later, unless this component is destroyed first. Being switched off does not hold it up.
    TaskHandle CallAfter(float seconds, std::function<void()> call, Clock clock = Clock::Game);

    /// Subscribes for the rest of this component's life.
    template <class AnyEvent>
    void Listen(AnyEvent& event, typename AnyEvent::Handler handler) {
        _subscriptions += event.Subscribe(std::move(handler));
    }

private:
    friend class Object;
    friend class SequenceTask;
    friend class World;

    /// Components that are switched on together are created in this order, lowest first, then in file order.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, the first time the object is switched on along with all its parents.
    virtual void OnCreate() {}
    virtual void OnSwitchedOn() {}

    /// Once, before the first frame, after-frame, physics or overlap hook.
    virtual void OnStart() {}

    // These three take game time and run only while switched on. The base's takes the component off the hook's list.
    virtual void OnPhysicsStep(float /*deltaTime*/) { _hooks &= ~PhysicsStepHook; }
    virtual void OnFrame(float /*deltaTime*/) { _hooks &= ~FrameHook; }
    virtual void OnAfterFrame(float /*deltaTime*/) { _hooks &= ~AfterFrameHook; }

    /// A collider of this object began or ceased to overlap `other`, and at least one of the two is a trigger.
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

    /// Also runs before `OnDestroy` when the component was still switched on.
    virtual void OnSwitchedOff() {}

    /// Only after an `OnCreate`. Everything that is destroyed along with this component can still be read.
    virtual void OnDestroy() {}

    // The application's notices reach every component that was created.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    static constexpr unsigned PhysicsStepHook = 1;
    static constexpr unsigned FrameHook = 2;
    static constexpr unsigned AfterFrameHook = 4;

    Object* _owner = nullptr;
    Subscriptions _subscriptions;
    unsigned _hooks = PhysicsStepHook | FrameHook | AfterFrameHook;
    std::uint32_t _switchOffCount = 0;  ///< Lets a sequence notice that its host was off in between.
    bool _isCreated = false;
    bool _isSwitchedOn = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
};

}  // namespace engine
