/*
 * Flies a bullet to a target and deals the damage when the flight time is up, not on contact.
 * FireBullet does not wait for the flight, which the coroutine controller runs. If either unit
 * dies on the way, the bullet vanishes without damage.
 */
#include "game/combat/damage/Bullet.h"

#include <memory>

#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/CoroutineController.h"

namespace game {
namespace {

// Parameters come by value, since the flight outlives the call that began it; the shared pointers
// keep both units valid.
engine::Sequence Fly(engine::Ref<engine::Object> bullet, float flightTime, std::shared_ptr<UnitData> shooter,
                     std::shared_ptr<ITargetData> target) {
    const auto areBothAlive = [&] { return !shooter->Health().IsDie() && !target->Health().IsDie(); };
    const engine::Vec3 start = bullet->GetTransform().Position();

    // A zero flight time skips the loop and its division, and hits at once.
    for (float remaining = flightTime; remaining > 0 && areBothAlive();) {
        remaining -= engine::Time::DeltaTime();
        const float progress = engine::Clamp01(1 - remaining / flightTime);
        // The goal is the target's present position, so the bullet follows a moving target; if the
        // bullet object is gone, the hit still comes.
        if (bullet) bullet->GetTransform().SetPosition(glm::mix(start, target->CenterPoint()->Position(), progress));
        co_await engine::NextFrame();
    }

    if (bullet) bullet->Destroy();
    if (!areBothAlive()) co_return;
    DamageManager::DamageAndShow(*shooter, *target, {shooter->HitEffectData.Effect, target->CenterPoint()});
}

}  // namespace

void FireBullet(engine::Template<> prefab, engine::Vec3 start, float flightTime, UnitData& shooter,
                ITargetData& target) {
    engine::Object& bullet = prefab.Place({.position = start, .rotation = engine::NoRotation});
    CoroutineController::Instance().StartChildCoroutine(
        Fly(bullet, flightTime, shooter.Shared(), target.shared_from_this()));
}

}  // namespace game
