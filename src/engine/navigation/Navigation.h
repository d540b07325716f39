#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Crowd;
class NavAgent;
class NavMesh;

/// The navigation mesh of the loaded scenes and the agents that walk on it. The mesh is baked from the solid colliders
/// that are switched on and belong to no body or agent, once after each scene load.
class Navigation final : public Service<Navigation> {
public:
    Navigation();
    ~Navigation();

    /// Bakes the mesh if it is out of date. Whatever needs the mesh does so too; this only chooses a better moment.
    void Prepare();

    /// The corners of the way from the mesh's point nearest to `from` to the reachable point nearest to `to`, both
    /// included. Empty when there is no ground at all.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    void Update(float deltaTime);

private:
    friend class NavAgent;

    Subscription _sceneLoaded;
    bool _isOutOfDate = true;
    std::vector<NavAgent*> _agents;  ///< All that are switched on.
    std::unique_ptr<NavMesh> _mesh;  ///< Null without ground, and so is the crowd.
    std::unique_ptr<Crowd> _crowd;
};

}  // namespace engine
