#pragma once

#include "engine/core/Ref.h"

namespace game {

class IAnimatorHolder;
class MoveAgent;

/// Makes one soldier run and strike faster. The fractions add up: 0.5 is half as fast again.
class CloneBuffLogic {
public:
    CloneBuffLogic(MoveAgent& moveAgent, engine::Ref<IAnimatorHolder> animatorHolder);

    void AddMoveSpeed(float addMoveSpeedPercent);
    void AddAttackSpeed(float addAttackSpeedPercent);

private:
    engine::Ref<MoveAgent> _moveAgent;
    engine::Ref<IAnimatorHolder> _animatorHolder;
    float _defaultSpeed;
    float _addMoveSpeedPercent = 0;
    float _addAttackSpeedPercent = 0;
};

}  // namespace game
