#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace game {

/// Throws a pick-up item about, and later carries it to its collector.
class PickUpItemMovement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Launch(engine::Vec3 direction);
    void LaunchExplosion(engine::Vec3 position);

    /// Mostly upwards, as loot is thrown.
    void LaunchRandom();

    void MoveToCollector(engine::Vec3 target, std::function<void()> onEnded);

private:
    float forceLaunch = 10;
    float _toCollectorTime = 0.1f;
    engine::Ref<engine::Body> _rigidbody;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
