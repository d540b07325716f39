/*
 * Keeps an agent's settings, its destination and its place in the list of `Navigation`, and hands
 * path work to the crowd while the agent has a slot there. Without a slot a destination is simply
 * stored until `Crowd::Join` routes to it.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/content/Fields.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"

namespace engine {

namespace {

/// An agent that is found less than this from where it was left has only been through a change of coordinates.
constexpr float WarpTolerance = 1e-3f;

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("acceleration", _acceleration);
    fields.Optional("angularSpeed", _angularSpeed);
    fields.Optional("stoppingDistance", _stoppingDistance);
    fields.Optional("radius", _radius);
    fields.Optional("priority", _avoidancePriority);
}

void NavAgent::SetDestination(Vec3 destination) {
    // Must come first: it may warp the agent, and `Warp` clears the destination.
    FollowTransform();
    _destination = destination;
    if (IsInCrowd()) Navigation::Current()._crowd->Route(*this);
}

float NavAgent::RemainingDistance() const {
    if (!_destination) return _distanceAtRest;
    return IsInCrowd() ? Navigation::Current()._crowd->RemainingDistance(*this) : 0;
}

void NavAgent::Warp(Vec3 position) {
    // Cleared before `Join`, which would otherwise route to the old goal.
    _destination.reset();
    _distanceAtRest = 0;
    GetTransform().SetPosition(position);
    if (!IsInCrowd()) return;

    Crowd& crowd = *Navigation::Current()._crowd;
    crowd.Leave(*this);
    crowd.Join(*this);
}

void NavAgent::OnSwitchedOn() {
    Navigation::Current()._agents.push_back(this);
}

void NavAgent::OnSwitchedOff() {
    Navigation& navigation = Navigation::Current();
    // A slot implies a crowd, since the crowd's destructor resets the slots of its members.
    if (IsInCrowd()) navigation._crowd->Leave(*this);
    std::erase(navigation._agents, this);
}

void NavAgent::FollowTransform() {
    const Vec3 position = GetTransform().Position();
    if (IsInCrowd() && glm::distance(position, _leftAt) > WarpTolerance) Warp(position);
}

}  // namespace engine
