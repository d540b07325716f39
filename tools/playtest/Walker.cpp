/*
 * Turns a goal into a joystick deflection. Towards swaps a goal in the other area for the teleport
 * that leads there, asks the navigation mesh for the next corner, and bends that direction round
 * buildings and mining nodes. It keeps no state and works everything out anew at each call. Steer
 * adds memory: it watches whether the hero gets on and turns the deflection sideways for a while
 * when he does not.
 */
#include "playtest/Walker.h"

#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/kinds/MoveDoorsBuilding.h"
#include "game/economy/mining/MiningObject.h"
#include "game/match/modes/Teleport.h"
#include "playtest/Hero.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float CornerReach = 0.6f;
constexpr float SlowingDistance = 1.2f;
constexpr float Clearance = 0.7f;
constexpr float LookAhead = 2.5f;
constexpr float ProgressDistance = 0.5f;
constexpr double StuckTime = 0.8;
constexpr double SidestepTime = 0.7;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Buildings and nodes come and go in play, so the navigation mesh does not know them. Doors open by themselves.
std::vector<const engine::Collider*> ObstaclesNear(const Survey& survey, Vec3 position, Vec3 goal) {
    std::vector<const engine::Collider*> obstacles;
    for (const auto* collider : survey.All<engine::Collider>()) {
        if (collider->IsTrigger() || glm::distance(collider->ClosestPoint(position), position) > LookAhead) continue;
        // What stands at the goal itself is no obstacle, or the hero could never walk up to a
        // building he is sent to.
        if (glm::distance(collider->ClosestPoint(goal), goal) < Clearance) continue;

        const engine::Object& owner = collider->Owner();
        if (owner.FindInParents<game::MoveDoorsBuilding>() != nullptr) continue;
        if (owner.FindInParents<game::AbstractBuilding>() != nullptr || owner.Find<game::MiningObject>() != nullptr) {
            obstacles.push_back(collider);
        }
    }
    return obstacles;
}

/// The direction nearest to the wanted one in which the next steps are free.
Vec3 Around(const std::vector<const engine::Collider*>& obstacles, Vec3 position, Vec3 wanted, float distance) {
    const auto isFree = [&](Vec3 direction) {
        return std::ranges::none_of(obstacles, [&](const engine::Collider* obstacle) {
            // A hero already closer than Clearance only has to keep about the distance he has. At
            // 0.4 from a wall the samples need 0.36; asking for the full 0.7 would block every
            // direction and pin him there.
            const float clearance = std::min(Clearance, glm::distance(obstacle->ClosestPoint(position), position));
            const auto isBlockedAt = [&](float share) {
                // Samples three points on the way, at most LookAhead out: with 10 to go they lie
                // at 0.75, 1.625 and 2.5.
                const Vec3 point = position + direction * std::min(distance, LookAhead) * share;
                return glm::distance(obstacle->ClosestPoint(point), point) < 0.9f * clearance;
            };
            return isBlockedAt(0.3f) || isBlockedAt(0.65f) || isBlockedAt(1);
        });
    };
    // Ordered by size of turn, so the first free direction is also the nearest to the wanted one.
    for (const float turn : {0.0f, 25.0f, -25.0f, 50.0f, -50.0f, 75.0f, -75.0f, 100.0f, -100.0f}) {
        const Vec3 direction = engine::AngleAxis(turn, engine::Up) * wanted;
        if (isFree(direction)) return direction;
    }
    // With everything blocked he pushes on as wanted, and the sidestep in Steer has to free him.
    return wanted;
}

// Corners within CornerReach, such as the path's own start, count as passed. Without a path, or
// with only near corners, the way leads straight to the goal.
Vec3 NextCorner(Vec3 from, Vec3 to) {
    for (const Vec3& corner : engine::Navigation::Current().FindPath(from, to)) {
        if (glm::length(Flat(corner - from)) > CornerReach) return corner;
    }
    return to;
}

}  // namespace

bool Walker::IsAt(const Goal& goal) {
    return Hero().Data()->IsOnArena() == goal.isOnArena &&
           glm::length(Flat(goal.position - Hero().WorldPosition())) <= goal.reach;
}

Vec2 Walker::Towards(const Survey& survey, Goal goal) {
    if (Hero().Data()->IsOnArena() != goal.isOnArena) {
        for (const auto* pad : survey.All<game::Teleport>()) {
            if ((pad->Destination() == game::TeleportDestinationType::Arena) != goal.isOnArena) continue;
            // The pad stands in the hero's present area, the opposite of the goal's, and the reach
            // falls back to its default. A hero on the pad therefore gets zero as well, and stands
            // still there.
            goal = {pad->GetTransform().Position(), !goal.isOnArena};
            break;
        }
    }
    if (IsAt(goal)) return Vec2(0);

    const Vec3 position = Hero().WorldPosition();
    const float distance = glm::length(Flat(goal.position - position));
    const Vec3 wanted = engine::Normalized(Flat(NextCorner(position, goal.position) - position));
    const Vec3 waist = position + engine::Up * 0.5f;
    const Vec3 direction = Around(ObstaclesNear(survey, waist, goal.position), waist, wanted, distance);
    // Full deflection down to SlowingDistance, then less in proportion: half at 0.6.
    return Vec2(direction.x, direction.z) * std::min(distance / SlowingDistance, 1.0f);
}

Vec2 Walker::Steer(const Survey& survey, const Goal& goal, double now) {
    const Vec2 deflection = Towards(survey, goal);
    // Standing at the goal counts as progress, so that waiting there is not taken for being stuck.
    if (deflection == Vec2(0) || glm::distance(Hero().WorldPosition(), _lastProgress) > ProgressDistance) {
        _lastProgress = Hero().WorldPosition();
        _lastProgressTime = now;
    } else if (now - _lastProgressTime > StuckTime) {
        // The side alternates, starting with -80 degrees. As the progress time is reset too, a
        // sidestep of 0.7 seconds ends before the next can begin after more than 0.8, which leaves
        // a moment of straight walking between them.
        _sidestepAngle = -_sidestepAngle;
        _sidestepUntil = now + SidestepTime;
        _lastProgressTime = now;
    }
    if (now >= _sidestepUntil) return deflection;

    const Vec3 aside = engine::AngleAxis(_sidestepAngle, engine::Up) * Vec3(deflection.x, 0, deflection.y);
    return {aside.x, aside.z};
}

}  // namespace playtest
