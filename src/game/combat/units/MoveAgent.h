#pragma once

#include "game/combat/units/Mover.h"

namespace engine {
class NavAgent;
}

namespace game {

/// Moves a soldier or a boss along paths on the navigation mesh.
class MoveAgent final : public AIMover {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<engine::Collider> collider) override;

    engine::NavAgent& Agent() const { return *_agent; }

    void MoveToTargetPosition() override;
    void MoveTo(engine::Vec3 position);
    void StopMove();
    void SetPosition(engine::Vec3 position) override;

private:
    engine::Ref<engine::NavAgent> _agent;
};

/// Hands out avoidance priorities in turn, so that neighbours in a crowd do not all insist on the same way.
class CloneManager {
public:
    static constexpr int MinNavMeshWorkPriority = 1;
    static constexpr int MaxNavMeshWorkPriority = 49;  ///< Never handed out itself.

    static int GetNavMeshPriority();
};

}  // namespace game
