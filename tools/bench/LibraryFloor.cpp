/*
 * Runs Detour's crowd and Bullet's collision detection without the game around them, as a lower
 * bound for the cost of a frame. The constructor bakes a flat mesh and gives each unit an agent, a
 * body and a beacon. Each frame moves the agents, copies their positions to Bullet, sends those
 * who have arrived to a new point and then looks for collisions.
 */
#include "bench/LibraryFloor.h"

#include <array>
#include <deque>
#include <stdexcept>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <btBulletCollisionCommon.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"

namespace bench {
namespace {

constexpr float Radius = 0.4f;
constexpr float Height = 1.5f;
constexpr float BeaconRadius = 3.5f;
constexpr float ArrivalDistance = 1;

constexpr int BodyGroup = 1;
constexpr int BeaconGroup = 2;

std::vector<unsigned char> GroundOf(const Field& field) {
    // The slab reaches from height -1 to 0, so its walkable top is at 0, like the points of the
    // field.
    const engine::Volume slab{.center = {0, -0.5f, 0}, .halfCore = {field.Side() / 2, 0.5f, field.Side() / 2}};
    return engine::BakeNavMesh(std::array{slab});
}

dtCrowdAgentParams SoldierParams() {
    // Zeroed first, which leaves the avoidance type at 0, the very set of parameters that
    // AvoidCheaply changes.
    dtCrowdAgentParams params{};
    params.radius = Radius;
    params.height = Height;
    params.maxSpeed = 3.5f;
    params.maxAcceleration = 30;
    params.collisionQueryRange = 2;
    params.pathOptimizationRange = 12;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return params;
}

/// As few trial velocities as the engine takes, so that the floor is no higher than it has to be.
void AvoidCheaply(dtCrowd& crowd) {
    // Has to follow the crowd's init, which fills in the defaults that are copied here. Five
    // directions on two rings and the middle make 11 trial velocities, so two passes make 22 for
    // an agent.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

}  // namespace

struct LibraryFloor::Libraries {
    struct Unit {
        int agent = 0;
        btCollisionObject body;
        btCollisionObject beacon;
    };

    explicit Libraries(const Field& field) : mesh(GroundOf(field)) {}

    // An agent's position is at its feet and a capsule's origin at its middle, hence the lift by
    // 0.75. The agent must have been added before.
    void Place(Unit& unit) {
        const float* position = crowd.getAgent(unit.agent)->npos;
        unit.body.getWorldTransform().setOrigin({position[0], position[1] + Height / 2, position[2]});
        unit.beacon.setWorldTransform(unit.body.getWorldTransform());
    }

    // Members are destroyed from the last to the first: the collision world has to go before the
    // objects, broadphase and dispatcher it points to, and the crowd before its mesh.
    engine::NavMesh mesh;
    dtCrowd crowd;
    // Bullet wants the distance between the centres of the caps: 1.5 - 0.8 = 0.7, which makes 1.5
    // in all.
    btCapsuleShape bodyShape{Radius, Height - 2 * Radius};
    btSphereShape beaconShape{BeaconRadius};
    // A deque, because Bullet keeps pointers to the bodies and beacons, and adding at its end does
    // not move the units already there.
    std::deque<Unit> units;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

LibraryFloor::LibraryFloor(const Field& field) : _field(field), _libraries(std::make_unique<Libraries>(field)) {
    Libraries& bare = *_libraries;
    if (!bare.crowd.init(field.UnitCount(), Radius, &bare.mesh.Detour())) throw std::runtime_error("no crowd");
    AvoidCheaply(bare.crowd);

    const dtCrowdAgentParams params = SoldierParams();
    for (int count = 0; count < field.UnitCount(); ++count) {
        const engine::Vec3 start = _field.NextPoint();
        Libraries::Unit& unit = bare.units.emplace_back();
        unit.agent = bare.crowd.addAgent(&start.x, &params);
        unit.body.setCollisionShape(&bare.bodyShape);
        unit.beacon.setCollisionShape(&bare.beaconShape);
        unit.beacon.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        bare.Place(unit);
        // With a mask of 0 a body pairs with nothing. Beacons pair with one another alone.
        bare.world.addCollisionObject(&unit.body, BodyGroup, 0);
        bare.world.addCollisionObject(&unit.beacon, BeaconGroup, BeaconGroup);
    }
}

// Defined here because the unique_ptr needs the complete type of Libraries to delete it.
LibraryFloor::~LibraryFloor() = default;

void LibraryFloor::RunFrame(float deltaTime) {
    Libraries& bare = *_libraries;
    bare.crowd.update(deltaTime, nullptr);
    for (Libraries::Unit& unit : bare.units) {
        bare.Place(unit);
        const dtCrowdAgent& agent = *bare.crowd.getAgent(unit.agent);
        // A new agent has no target yet, so it gets its first one in the first frame.
        const bool isUnderWay = agent.targetState != DT_CROWDAGENT_TARGET_NONE;
        if (isUnderWay && dtVdist2D(agent.npos, agent.targetPos) > ArrivalDistance) continue;

        // A crowd target is a polygon and a point on it, so the random point is first snapped to
        // the mesh.
        const engine::NavMesh::Spot goal = bare.mesh.Nearest(_field.NextPoint());
        bare.crowd.requestMoveTarget(unit.agent, goal.polygon, &goal.point.x);
    }
    // Comes after the loop, so that it sees the positions of this frame for all units.
    bare.world.performDiscreteCollisionDetection();
}

}  // namespace bench
