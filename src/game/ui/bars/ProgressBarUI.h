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

    /// The share is clamped to 0..1, so a maximum of 0 gives a full bar for a value above 0, and 0 of 0 an empty one.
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
