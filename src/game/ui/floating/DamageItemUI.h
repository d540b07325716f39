#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class ScaleUpObject;

/// One number that drifts away from a hit or a heal, fades and destroys itself.
class DamageItemUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the whole part of the amount, behind "-" for damage and "+" for a heal.
    void SetContent(engine::Vec3 worldPosition, float amount, bool isDamage);
    void SetContent(engine::Vec3 worldPosition, std::string text, bool isDamage);
    void Clear();

private:
    engine::Sequence Move();

    engine::Ref<engine::Text> _text;
    float _lifeTime = 1;
    engine::Ref<ScaleUpObject> _scaleUpObject;
    engine::Curve _moveXCurve;
    engine::Curve _moveYCurve;
    engine::Vec3 _deltaPosition{1};  ///< The way travelled in the world; z is ignored.
    float _startChangeAlphaTime = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Vec3 _startWorldPosition{0};
    engine::Vec3 _endWorldPosition{0};
};

}  // namespace game
