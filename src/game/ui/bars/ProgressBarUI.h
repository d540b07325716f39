#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A bar whose image is filled to the share of a value in its maximum.
class ProgressBarUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// A maximum of 0 gives an empty bar.
    void SetValue(float current, float max);
    void SetFillColor(const engine::Color& color);

    void Show();
    void Hide();

protected:
    virtual void OnHide() {}
    virtual void UpdateFillImage(float value);
    virtual void OnValueUpdated(float /*current*/, float /*max*/) {}

    engine::Ref<engine::Image> FillImage;
};

}  // namespace game
