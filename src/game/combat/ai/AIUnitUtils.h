#pragma once

#include "engine/core/Math.h"

namespace game {

class IPositionHolder;
class ITargetData;
class MoveAgent;

/// The tests of distance and direction that the AI, the searches and the area rules share. Angles are in degrees.
class AIUnitUtils {
public:
    /// Ignores height.
    static bool IsNear(engine::Vec3 first, engine::Vec3 second, float stopDistance);
    static bool IsNear(const IPositionHolder& positionHolder, engine::Vec3 second, float cloneDistanceTolerance);

    /// The squared distance between the two positions.
    static float SqrMagnitude(const ITargetData& first, const ITargetData& second);

    /// The squared distance from the first's position to the second's collider.
    static float AttackSqrMagnitude(const ITargetData& first, const ITargetData& second);

    /// Whether `main` stands in the cone in front of `from`.
    static bool InCone(const ITargetData& main, const ITargetData& from, float maxAngle, float maxDistance);

    static bool CheckEnemyInFront(const ITargetData& main, const ITargetData& enemy, float angle);
    static bool CheckEnemyInFront(engine::Vec3 forward, engine::Vec3 mainPosition, engine::Vec3 enemyPosition,
                                  float angle);

    /// Whether the mover has come to the end of its path.
    static bool IsNearTarget(const MoveAgent& moveAgent);
};

}  // namespace game
