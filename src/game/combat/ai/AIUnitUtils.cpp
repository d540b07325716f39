/*
 * Answers geometric questions about units: how far apart they are, whether one lies in another's
 * cone or in front of it, and whether an agent has arrived. Distances between targets are returned
 * squared, so a caller must square its own limit before comparing.
 */
#include "game/combat/ai/AIUnitUtils.h"

#include <exception>

#include <fmt/format.h>

#include "engine/navigation/NavAgent.h"
#include "game/combat/units/ITargetData.h"
#include "game/combat/units/MoveAgent.h"
#include "game/framework/helpers/ConeHelper.h"

namespace game {
namespace {

engine::Vec3 PositionOf(const ITargetData& target) {
    return target.PositionHolder().GetPosition();
}

/// A target that has left the scene cannot be measured; the error is printed on its way to the caller.
template <class Offset>
float SqrLengthOf(Offset offset) {
    // The offset comes as a function so that the position lookups run inside this try.
    try {
        return engine::SqrLength(offset());
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        throw;
    }
}

}  // namespace

// Height is left out: (0, 0, 0) and (3, 5, 4) give 9 + 16 = 25, which is near for a stopDistance
// of 5. The overload below counts height, gets 50 and says no.
bool AIUnitUtils::IsNear(engine::Vec3 first, engine::Vec3 second, float stopDistance) {
    return engine::SqrLength({first.x - second.x, 0, first.z - second.z}) <= stopDistance * stopDistance;
}

bool AIUnitUtils::IsNear(const IPositionHolder& positionHolder, engine::Vec3 second, float cloneDistanceTolerance) {
    return engine::SqrLength(positionHolder.GetPosition() - second) <= cloneDistanceTolerance * cloneDistanceTolerance;
}

float AIUnitUtils::SqrMagnitude(const ITargetData& first, const ITargetData& second) {
    return SqrLengthOf([&] { return PositionOf(first) - PositionOf(second); });
}

// Measures to the point that second offers to an attacker standing at first, so swapping the two
// can change the result.
float AIUnitUtils::AttackSqrMagnitude(const ITargetData& first, const ITargetData& second) {
    return SqrLengthOf([&] {
        const engine::Vec3 from = PositionOf(first);
        return second.PositionHolder().GetAttackPosition(from) - from;
    });
}

// The cone belongs to from and opens along its forward; main is the point being tested.
bool AIUnitUtils::InCone(const ITargetData& main, const ITargetData& from, float maxAngle, float maxDistance) {
    return ConeHelper::IsPointInsideCone(PositionOf(main), PositionOf(from), from.PositionHolder().GetForward(),
                                         maxAngle, maxDistance);
}

bool AIUnitUtils::CheckEnemyInFront(const ITargetData& main, const ITargetData& enemy, float angle) {
    return CheckEnemyInFront(main.PositionHolder().GetForward(), PositionOf(main), PositionOf(enemy), angle);
}

bool AIUnitUtils::CheckEnemyInFront(engine::Vec3 forward, engine::Vec3 mainPosition, engine::Vec3 enemyPosition,
                                    float angle) {
    // The angle is measured to either side of forward, so a limit of 45 covers 90 in all, and
    // exactly 45 is already outside.
    return engine::AngleBetween(forward, enemyPosition - mainPosition) < angle;
}

bool AIUnitUtils::IsNearTarget(const MoveAgent& moveAgent) {
    const engine::NavAgent& agent = moveAgent.Agent();
    // While a path is pending the remaining distance may not yet describe the new destination, and
    // a patrol that has just set off could be taken for arrived.
    return !agent.IsPathPending() && agent.RemainingDistance() <= agent.StoppingDistance();
}

}  // namespace game
