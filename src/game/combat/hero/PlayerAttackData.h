#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class IAnimatorHolder;
class UnitData;

/// What the hero's attack logics and weapons need to know of the hero.
struct PlayerAttackData {
    std::shared_ptr<UnitData> PlayerData;
    engine::Ref<IAnimatorHolder> AnimatorHolder;
    engine::Ref<engine::Transform> BlinkEffectPoint;
};

}  // namespace game
