#pragma once

#include "game/ui/bars/HealthBar.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A health bar that also spells out the hit points. It starts hidden.
class BossHealthBar final : public HealthBar {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage, bool isWorldCanvas) override;

private:
    void OnValueUpdated(float current, float max) override;

    engine::Ref<engine::Text> _text;
};

}  // namespace game
