// The half of World that decides which of a component's hooks is due, and calls it.

#include <algorithm>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

void World::FollowObjects(std::vector<Component*> components) {
    // The sort is stable, so components of equal order keep the order in which they were
    // collected: A, B, C with orders 0, -5, 0 run as B, A, C.
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->ExecutionOrder(); });

    // Each looks at its object when its turn comes: an earlier hook may have switched it again.
    for (Component* component : components) {
        if (component->Owner().IsActive()) {
            SwitchOn(*component);
        } else {
            SwitchOff(*component);
        }
    }
}

void World::SwitchOn(Component& component) {
    // An earlier hook may have led to this component's destruction; it must not come back to life.
    if (component._isDestroyed) return;

    // The flag is set before OnCreate runs, so a nested switch from inside the hook cannot create
    // the component twice.
    if (!std::exchange(component._isCreated, true)) {
        // Each component joins all three lists at first; Run later drops it where it has no hook.
        for (HookList* list : {&_physicsStepHooks, &_frameHooks, &_afterFrameHooks}) {
            list->components.push_back(&component);
        }
        Guarded(component.Owner(), [&] { component.OnCreate(); });
    }
    // OnCreate may have switched the object off, or a nested call may have switched the component
    // on already.
    if (!component.Owner().IsActive() || std::exchange(component._isSwitchedOn, true)) return;

    if (!component._isStarted) _unstarted.emplace_back(component);
    Guarded(component.Owner(), [&] { component.OnSwitchedOn(); });
}

void World::SwitchOff(Component& component) {
    // Pairs the hooks: OnSwitchedOff runs only after a matching switch-on.
    if (!std::exchange(component._isSwitchedOn, false)) return;
    Guarded(component.Owner(), [&] { component.OnSwitchedOff(); });
}

void World::Start(Component& component) {
    // A component switched off before its turn stays unstarted, and SwitchOn queues it again
    // later.
    if (!component._isSwitchedOn || std::exchange(component._isStarted, true)) return;
    Guarded(component.Owner(), [&] { component.OnStart(); });
}

void World::RunPhysicsStepHooks() {
    Run(_physicsStepHooks, Time::PhysicsStep);
}

void World::RunFrameHooks() {
    Run(_frameHooks, Time::DeltaTime());
}

void World::RunAfterFrameHooks() {
    Run(_afterFrameHooks, Time::DeltaTime());
}

void World::Run(HookList& list, float deltaTime) {
    // Whichever list runs first starts the waiting components, so OnStart precedes their first
    // per-frame hook.
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
        if (component) Start(*component);
    }

    // By index, since a hook may create components; those wait for the next round.
    bool isAnyIdle = false;
    for (std::size_t index = 0, count = list.components.size(); index < count; ++index) {
        Component& component = *list.components[index];
        // An OnStart above may have created this component. It is within the count but not yet
        // started.
        if (!component._isStarted) Start(component);
        if (!component._isSwitchedOn) continue;

        Guarded(component.Owner(), [&] { (component.*list.hook)(deltaTime); });
        // The flag is read after the call. A component without it leaves this list for good, since
        // only its creation adds it.
        isAnyIdle |= (component._hooks & list.flag) == 0;
    }
    // Erased after the loop, as erasing inside it would shift the indices.
    if (isAnyIdle)
        std::erase_if(list.components, [&](const Component* each) { return (each->_hooks & list.flag) == 0; });
}

void World::NotifyOverlapBegin(Object& object, Collider& other) {
    NotifyOverlap(object, other, &Component::OnOverlapBegin);
}

void World::NotifyOverlapEnd(Object& object, Collider& other) {
    NotifyOverlap(object, other, &Component::OnOverlapEnd);
}

void World::NotifyOverlap(Object& object, Collider& other, void (Component::*hook)(Collider&)) {
    if (_isSceneEnding) return;
    for (std::size_t index = 0, count = object.Components().size(); index < count; ++index) {
        Component& component = *object.Components()[index];
        // Physics may report an overlap before the first frame, so the component is started here
        // if it is switched on. One that has never started hears nothing.
        Start(component);
        if (component._isStarted) Guarded(object, [&] { (component.*hook)(other); });
    }
}

void World::NotifyFocus(bool hasFocus) {
    NotifyCreated([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    NotifyCreated([isPaused](Component& component) { component.OnPauseChanged(isPaused); });
}

void World::NotifyQuit() {
    NotifyCreated([](Component& component) { component.OnQuit(); });
}

void World::NotifyCreated(const std::function<void(Component&)>& notify) {
    for (Component* component : _root->ComponentsBelow()) {
        // Creation is the only test: being switched off does not bar a component, but one whose
        // OnCreate is still to come is skipped.
        if (component->_isCreated) Guarded(component->Owner(), [&] { notify(*component); });
    }
}

}  // namespace engine
