#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/TaskHandle.h"

namespace engine {
class Fields;
class Object;
}  // namespace engine

namespace game {

/// How far, how long and how a screen element rises.
struct MoveUILogicData {
    void Describe(engine::Fields& fields);

    float Distance = 220;  ///< In canvas units.
    float LifeTime = 1;
    engine::Curve MoveCurve;
};

/// Lets a screen element rise from a point, also while the game is paused.
class MoveUILogic final {
public:
    void Start(engine::Object& element, const MoveUILogicData& data, engine::Vec3 startPosition);
    void Cancel() const { _move.Stop(); }

private:
    engine::TaskHandle _move;
};

}  // namespace game
