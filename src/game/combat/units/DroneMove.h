#pragma once

#include "game/combat/units/Mover.h"

namespace game {

/// Flies the drone in a straight line.
class DroneMove final : public AIMover {
public:
    void Describe(engine::Fields& fields) override;

    /// One frame's step.
    void MoveToTargetPosition() override;

private:
    float _moveSpeed = 10;
};

}  // namespace game
