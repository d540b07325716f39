#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavAgent;
class NavMesh;

/// The agents on one navigation mesh. DetourCrowd steers them; paths, arriving, warps and priorities are added here.
class Crowd {
public:
    explicit Crowd(const NavMesh& mesh);

    /// Its agents keep their destinations for the next crowd they join.
    ~Crowd();

    /// Puts the agent at the point of the mesh nearest to its transform. One that finds the crowd full stays outside.
    void Join(NavAgent& agent);
    void Leave(NavAgent& agent);

    /// Finds the path to the agent's destination, at once.
    void Route(NavAgent& agent);
    float RemainingDistance(const NavAgent& agent) const;

    void Update(float deltaTime);

private:
    dtCrowdAgent& StateOf(const NavAgent& agent) const;
    void Configure(NavAgent& agent, float deltaTime);
    void StandFirm(const NavAgent& agent, float deltaTime);
    void StopIfArrived(NavAgent& agent);
    void MoveTransform(NavAgent& agent, float deltaTime);

    const NavMesh& _mesh;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<NavAgent*> _members;
};

}  // namespace engine
