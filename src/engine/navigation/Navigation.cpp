/*
 * Bakes the walkable mesh late: a scene load only raises a flag, and the next path query, or the
 * next update with agents, rebuilds mesh and crowd through Prepare. Scenery without ground leaves
 * both null, and each query or update then ends early.
 */
#include "engine/navigation/Navigation.h"

#include <utility>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

std::vector<Volume> FindScenery() {
    std::vector<Volume> scenery;
    for (const Collider* collider : World::Current().FindAll<Collider>()) {
        if (!collider->IsBaked() || !collider->IsEnabled() || collider->IsTrigger()) continue;
        const Object& object = collider->Owner();
        if (object.FindInParents<Body>() != nullptr || object.FindInParents<NavAgent>() != nullptr) continue;
        scenery.push_back(collider->WorldVolume());
    }
    return scenery;
}

}  // namespace

Navigation::Navigation()
    : _sceneLoaded(World::Current().OnSceneLoaded.Subscribe([this](const std::string&) { _isOutOfDate = true; })) {}

// Defined here because the header only declares Crowd and NavMesh, and the unique pointers need
// the whole types to delete them.
Navigation::~Navigation() = default;

void Navigation::Prepare() {
    // The flag falls before the bake, so scenery without ground is not baked again every frame.
    if (!std::exchange(_isOutOfDate, false)) return;

    // The crowd is built on the mesh, so it goes first.
    _crowd.reset();
    _mesh.reset();
    std::vector<unsigned char> tile = BakeNavMesh(FindScenery());
    if (tile.empty()) return;
    _mesh = std::make_unique<NavMesh>(std::move(tile));
    _crowd = std::make_unique<Crowd>(*_mesh);
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    Prepare();
    if (!_mesh) return {};
    // The way begins at this point on the mesh, not at `from` itself.
    const NavMesh::Spot start = _mesh->Nearest(from);
    return _mesh->Corners(start.point, _mesh->FindCorridor(start, to));
}

void Navigation::Update(float deltaTime) {
    if (_agents.empty()) return;
    Prepare();
    if (!_crowd) return;

    for (NavAgent* agent : _agents) {
        agent->FollowTransform();
        if (!agent->IsInCrowd()) _crowd->Join(*agent);
    }
    _crowd->Update(deltaTime);
}

}  // namespace engine
