/*
 * Steers the agents that have a slot in one Detour crowd and keeps their transforms in step with
 * it. `Join` gives an agent the slot that the other calls rely on, and `Route` lays a path into
 * its corridor. `Update` writes the agents' settings into Detour, lets Detour move them, then
 * corrects pushes, copies positions to transforms and ends finished journeys. `_leftAt` holds the
 * position last handed to a transform, against which pushes are measured.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <DetourCrowd.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

namespace {

constexpr int Capacity = 1024;

// Metres.
constexpr float TypicalRadius = 0.6f;  // Sizes the grid in which neighbours are found.
constexpr float SmallestRadius = 0.05f;
constexpr float NeighbourHeight = 2;
constexpr float LookAround = 1.6f;  // Beyond the agent's own radius.
constexpr float ShortcutRange = 12;
constexpr float LastStretch = 1.2f;
constexpr float CloseEnough = 0.05f;  // An agent brakes as it nears its goal, and would never quite get there.

constexpr float LeastHeadway = 0.3f;  // As a share of the speed it wants.
constexpr float PushTime = 0.6f;
constexpr float SlowestTurningSpeed = 0.2f;
constexpr unsigned char FollowPath = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

}  // namespace

Crowd::Crowd(const NavMesh& mesh) : _mesh(mesh), _crowd(std::make_unique<dtCrowd>()) {
    if (!_crowd->init(Capacity, TypicalRadius, &mesh.Detour())) throw std::runtime_error("the crowd could not be made");

    // Trying out velocities is most of a crowd's cost, and a battle does not need the best one.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    // Set 0 serves every agent, since `Join` leaves the avoidance type in its parameters at zero.
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() {
    // The agents may outlive this crowd, and a stale slot would make them call into the next one.
    for (NavAgent* agent : _members) agent->_slot = -1;
}

void Crowd::Join(NavAgent& agent) {
    const NavMesh::Spot spot = _mesh.Nearest(agent.GetTransform().Position());
    dtCrowdAgentParams params{};
    params.height = NeighbourHeight;
    params.pathOptimizationRange = ShortcutRange;
    params.userData = &agent;
    agent._slot = _crowd->addAgent(&spot.point.x, &params);
    if (agent._slot < 0) return;

    _members.push_back(&agent);
    // Matching `_leftAt` to the transform keeps this move from being taken for a warp.
    agent._leftAt = spot.point;
    agent.GetTransform().SetPosition(spot.point);
    if (agent._destination) Route(agent);
}

void Crowd::Leave(NavAgent& agent) {
    // Detour needs the slot to find the agent, so it is cleared last. The destination stays, so
    // that a later `Join` can route to it.
    _crowd->removeAgent(agent._slot);
    std::erase(_members, &agent);
    agent._slot = -1;
}

/// The crowd's own path queue serves a few agents a frame, and leaves an army standing.
void Crowd::Route(NavAgent& agent) {
    dtCrowdAgent& state = StateOf(agent);
    const NavMesh::Corridor path =
        _mesh.FindCorridor({state.corridor.getFirstPoly(), glm::make_vec3(state.npos)}, *agent._destination);
    state.corridor.setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    // Marked valid so that Detour follows this corridor as it stands instead of queuing a search
    // of its own.
    state.targetState = DT_CROWDAGENT_TARGET_VALID;
    state.targetRef = path.polygons.back();
    std::copy_n(&path.end.x, 3, state.targetPos);
    StopIfArrived(agent);
}

float Crowd::RemainingDistance(const NavAgent& agent) const {
    const dtCrowdAgent& state = StateOf(agent);
    const dtPolyRef* polygons = state.corridor.getPath();
    const NavMesh::Corridor path{{polygons, polygons + state.corridor.getPathCount()}, glm::make_vec3(state.targetPos)};
    const std::vector<Vec3> corners = _mesh.Corners(glm::make_vec3(state.npos), path);

    float distance = 0;
    for (std::size_t index = 1; index < corners.size(); ++index) {
        distance += glm::distance(corners[index - 1], corners[index]);
    }
    return distance;
}

void Crowd::Update(float deltaTime) {
    if (deltaTime <= 0) return;

    for (NavAgent* agent : _members) Configure(*agent, deltaTime);
    _crowd->update(deltaTime, nullptr);
    for (NavAgent* agent : _members) {
        // The order matters: `StandFirm` needs the old `_leftAt`, which `MoveTransform`
        // overwrites, and `StopIfArrived` zeroes the velocity that `MoveTransform` turns by.
        StandFirm(*agent, deltaTime);
        MoveTransform(*agent, deltaTime);
        if (agent->_destination) StopIfArrived(*agent);
    }
}

dtCrowdAgent& Crowd::StateOf(const NavAgent& agent) const {
    return *_crowd->getEditableAgent(agent._slot);
}

void Crowd::Configure(NavAgent& agent, float deltaTime) {
    const Vec3 scale = glm::abs(agent.GetTransform().Scale());
    dtCrowdAgent& state = StateOf(agent);
    dtCrowdAgentParams& params = state.params;
    // A radius of 0.4 under a scale of (1, 2, 1.5) becomes 0.6: the wider horizontal axis counts,
    // height does not.
    params.radius = std::max(agent._radius * std::max(scale.x, scale.z), SmallestRadius);
    params.collisionQueryRange = params.radius + LookAround;
    params.maxSpeed = std::max(agent._speed, 0.0f);
    params.maxAcceleration = agent._acceleration;
    params.updateFlags = 0;
    if (!agent._destination || agent._speed <= 0) return;

    // Avoiding alone comes to a standstill before a line of others, so one that makes little headway pushes for a
    // while.
    const Vec3 wanted = glm::make_vec3(state.dvel);
    // Both velocities date from the last update. Wanting 3.5 m/s and getting 0.5 the same way
    // gives 1.75 against 0.3 * 12.25 = 3.675, so the agent is held up.
    const bool isHeldUp = glm::dot(glm::make_vec3(state.nvel), wanted) < LeastHeadway * SqrLength(wanted);
    agent._pushTimeLeft = isHeldUp ? PushTime : agent._pushTimeLeft - deltaTime;

    // Avoiding also shies away from walls, and would keep it from a goal at the edge of the mesh.
    const bool isAlmostThere = glm::distance(agent._leftAt, glm::make_vec3(state.targetPos)) < LastStretch;
    const bool isAvoiding = state.nneis > 0 && agent._pushTimeLeft <= 0 && !isAlmostThere;
    params.updateFlags = FollowPath | (isAvoiding ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
}

/// Detour pushes overlapping agents apart evenly. One that outranks all it touches takes its share back.
void Crowd::StandFirm(const NavAgent& agent, float deltaTime) {
    dtCrowdAgent& state = StateOf(agent);
    // Where its velocity alone would have taken it; a difference from Detour's position is put
    // down to pushing.
    const Vec3 unpushed = agent._leftAt + glm::make_vec3(state.vel) * deltaTime;
    if (state.nneis == 0 || unpushed == glm::make_vec3(state.npos)) return;

    for (const dtCrowdNeighbour& neighbour : std::span(state.neis, static_cast<std::size_t>(state.nneis))) {
        const dtCrowdAgent& other = *_crowd->getAgent(neighbour.idx);
        const float contact = state.params.radius + other.params.radius + CloseEnough;
        const bool isTouching = glm::distance(unpushed, glm::make_vec3(other.npos)) < contact;
        const int priority = static_cast<const NavAgent*>(other.params.userData)->_avoidancePriority;
        // A lower number outranks, so one touching neighbour of equal or lower number is enough to
        // accept the push.
        if (isTouching && priority <= agent._avoidancePriority) return;
    }
    // Moved through the corridor, so that the agent stays on the mesh and its path still begins
    // under it.
    state.corridor.movePosition(&unpushed.x, &_mesh.Query(), _crowd->getFilter(0));
    std::copy_n(state.corridor.getPos(), 3, state.npos);
}

void Crowd::StopIfArrived(NavAgent& agent) {
    dtCrowdAgent& state = StateOf(agent);
    const float reach = std::max(agent._stoppingDistance, CloseEnough);
    const Vec3 toEnd = glm::make_vec3(state.targetPos) - glm::make_vec3(state.npos);
    // A cheap test first; the path length below then rules out a goal that is near but behind a
    // wall.
    if (std::hypot(toEnd.x, toEnd.z) > reach) return;

    const float remaining = RemainingDistance(agent);
    if (remaining > reach) return;

    agent._destination.reset();
    // Capped so that an arrived agent does not report more than its stopping distance: with a
    // distance of 0 and 0.04 m left it reports 0.
    agent._distanceAtRest = std::min(remaining, agent._stoppingDistance);
    _crowd->resetMoveTarget(agent._slot);
    // Otherwise it would coast on while Detour slowed it down.
    std::fill_n(state.vel, 3, 0.0f);
}

void Crowd::MoveTransform(NavAgent& agent, float deltaTime) {
    const dtCrowdAgent& state = StateOf(agent);
    Transform& transform = agent.GetTransform();
    if (const Vec3 position = glm::make_vec3(state.npos); position != agent._leftAt) {
        transform.SetPosition(position);
        agent._leftAt = position;
    }
    if (std::hypot(state.vel[0], state.vel[2]) < SlowestTurningSpeed) return;

    const auto yawOf = [](Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); };
    const float yaw = yawOf(transform.Forward());
    // At 720 degrees a second and a frame of 1/60 s, it turns by at most 12 degrees.
    const float most = agent._angularSpeed * deltaTime;
    const float turn = std::clamp(DeltaAngle(yaw, yawOf(glm::make_vec3(state.vel))), -most, most);
    transform.SetRotation(AngleAxis(yaw + turn, Up));
}

}  // namespace engine
