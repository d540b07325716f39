#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Box2.h"
#include "engine/canvas/Element.h"
#include "engine/core/Color.h"

namespace engine {

struct TextBlock;

/// Rich text (see `RichText`) in its object's rectangle, on the screen or in the world. It shrinks until it fits.
class Text final : public Element {
public:
    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    /// As it was set, tags included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The width of the outline as a part of the font size.
    float Outline() const { return _outline; }
    Color OutlineColor() const { return _outlineColor; }

    /// The glyphs as they stand in a rectangle of `size`. They are only laid out when somebody asks.
    const TextBlock& Block(Vec2 size) const;

private:
    void Join(Elements& elements) override { elements.text = this; }

    std::string _text;
    float _fontSize = 24;
    Color _color;
    Anchor _alignment = Anchor::Center;
    bool _wraps = false;
    float _outline = 0.1f;
    Color _outlineColor{0.11f, 0.13f, 0.25f, 1};

    mutable std::shared_ptr<const TextBlock> _block;
    mutable Vec2 _blockRoom{0};
};

}  // namespace engine
