/*
 * Gives combat code a view of a resource node as a target, joining its health, its position and
 * its attachment points. MiningObject creates it in Init and sets both points straight after.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/combat/units/ITargetData.h"

namespace game {

/// What a resource node offers as a target.
class MiningData final : public ITargetData {
public:
    MiningData(std::shared_ptr<game::Health> health, engine::Ref<IPositionHolder> positionHolder)
        : _health(std::move(health)), _positionHolder(positionHolder) {}

    IPositionHolder& PositionHolder() const override { return *_positionHolder; }
    game::Health& Health() const override { return *_health; }
    // A node deals no damage of its own; reflected damage is set up separately, on its health.
    float Damage() const override { return 0; }

    engine::Ref<engine::Transform> CenterPoint() const override { return _centerPoint; }
    void SetCenterPoint(engine::Ref<engine::Transform> point) override { _centerPoint = point; }
    engine::Ref<engine::Transform> BuffPoint() const override { return _buffPoint; }
    void SetBuffPoint(engine::Ref<engine::Transform> point) override { _buffPoint = point; }

private:
    // Shared, so the health lives at least as long as this data.
    std::shared_ptr<game::Health> _health;
    engine::Ref<IPositionHolder> _positionHolder;
    engine::Ref<engine::Transform> _centerPoint;
    engine::Ref<engine::Transform> _buffPoint;
};

}  // namespace game
