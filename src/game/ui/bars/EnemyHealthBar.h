#pragma once

#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/ui/bars/HealthBar.h"

namespace game {

class UIScaler;

/// A health bar that appears when its unit is hit and goes away again after a while.
class EnemyHealthBar final : public HealthBar {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage, bool isWorldCanvas) override;

    /// Further hits do not put off the hiding that the first one has set in motion.
    void OnDamage(bool hasHp);

private:
    void OnAfterFrame(float deltaTime) override;

    float _hideWithoutDamageTime = 10;
    engine::Ref<UIScaler> _uiScaler;
    WaitTimeLogic _hideLogic;
};

}  // namespace game
