#pragma once

#include <optional>

#include "engine/canvas/Element.h"
#include "engine/core/Color.h"

namespace engine {

class Sprite;

/// How the fill amount cuts an image.
enum class FillMethod { Horizontal, Vertical, Radial };

/// What makes an image without a sprite more than a plain rectangle. Lengths are in canvas units.
struct PanelStyle {
    float radius = 0;
    float border = 0;
    Color borderColor{0, 0, 0, 1};
    std::optional<Color> bottomColor;  ///< The image's colour runs into this one from top to bottom.
    float shadow = 0;                  ///< How far below the panel its shadow lies.
    Color shadowColor{0, 0, 0, 0.3f};
};

/// A tinted sprite or a rounded panel that covers its object's rectangle.
class Image final : public Element {
public:
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }

    /// From then on the image is a picture: given no sprite, it shows nothing.
    void SetSprite(const Sprite* sprite);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The part that is shown, held within 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }

    /// An image that is not enabled is neither drawn nor tapped; its object and its children go on as before.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// It keeps taps from whatever lies behind it, however transparent it is.
    bool IsTapTarget() const { return _isTapTarget && _isEnabled; }

    bool IsPanel() const { return _sprite == nullptr && !_isPicture; }
    const PanelStyle& Style() const { return _style; }

    /// The width of the sprite's rim that is not stretched; at 0 the sprite keeps its shape and is centred.
    float Slice() const { return _slice; }

private:
    void Join(Elements& elements) override { elements.image = this; }

    const Sprite* _sprite = nullptr;
    Color _color;
    PanelStyle _style;
    float _slice = 0;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _isEnabled = true;
    bool _isTapTarget = false;
    bool _isPicture = false;
};

}  // namespace engine
