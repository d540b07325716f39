#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A short message that rises from a point of the screen and goes away.
class ToolTip final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

    void Show(const std::string& text, engine::Vec3 startPosition);

private:
    void Rise();

    engine::Ref<engine::Text> _text;
    float _distance = 220;
    float _lifeTime = 1;
    engine::Curve _moveCurve;
    bool _canReuse = false;  ///< It hides at the end instead of destroying itself.

    engine::Vec3 _startPosition{0};
    engine::TaskHandle _end;
};

}  // namespace game
