/*
 * Switches a pick-up item's body between two regimes: thrown, when physics moves it, and
 * collected, when a tween does. The launches turn kinematic mode off before they push, and the
 * flight to the collector turns it back on.
 */
#include "game/economy/pickups/PickUpItemMovement.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"

namespace game {

namespace {

constexpr float ExplosionForce = 100;
constexpr float ExplosionRadius = 3;
constexpr float RandomLaunchLift = 3;

}  // namespace

void PickUpItemMovement::Describe(engine::Fields& fields) {
    fields.Optional("forceLaunch", forceLaunch);
    fields.Optional("_toCollectorTime", _toCollectorTime);
    fields.Required("_rigidbody", _rigidbody);
    fields.Required("_collider", _collider);
}

void PickUpItemMovement::Launch(engine::Vec3 direction) {
    _rigidbody->SetKinematic(false);
    // Normalizing leaves only the heading of the argument; the strength comes from forceLaunch
    // alone.
    _rigidbody->AddImpulse(engine::Normalized(direction) * forceLaunch);
}

void PickUpItemMovement::LaunchExplosion(engine::Vec3 position) {
    Owner().SetParent(nullptr);
    _rigidbody->SetKinematic(false);
    _rigidbody->AddExplosionForce(ExplosionForce, position, ExplosionRadius);
}

void PickUpItemMovement::LaunchRandom() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    // At the widest, (1, 3, 1) has a length of about 3.32, so at least 90% of the impulse still
    // points up.
    Launch({x, RandomLaunchLift, z});
}

void PickUpItemMovement::MoveToCollector(engine::Vec3 target, std::function<void()> onEnded) {
    // With collisions off and the body kinematic, neither contacts nor gravity can disturb the
    // tween on its way to the target.
    _collider->SetEnabled(false);
    _rigidbody->SetKinematic(true);
    engine::TweenMove(GetTransform(), target, _toCollectorTime, {.onComplete = std::move(onEnded)});
}

}  // namespace game
