/*
 * Reads an image's look, fill and tap settings from content and handles the changes that need more
 * than an assignment.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"

namespace engine {

void Image::Describe(Fields& fields) {
    // Leaves `_isPicture` alone, so an image described without a sprite stays a panel.
    fields.Optional("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("slice", _slice);
    fields.Optional("radius", _style.radius);
    fields.Optional("border", _style.border);
    fields.Optional("borderColor", _style.borderColor);
    fields.Optional("bottomColor", _style.bottomColor);
    fields.Optional("shadow", _style.shadow);
    fields.Optional("shadowColor", _style.shadowColor);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("fillMethod", _fillMethod);
    fields.Optional("enabled", _isEnabled);
    fields.Optional("tapTarget", _isTapTarget);
}

void Image::SetSprite(const Sprite* sprite) {
    _sprite = sprite;
    // Stays set even for a null sprite, so that clearing a picture doesn't turn it into a coloured
    // panel.
    _isPicture = true;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = amount > 0 ? Clamp01(amount) : 0;  // 0 of 0 is not a number, and shows as empty.
}

}  // namespace engine
