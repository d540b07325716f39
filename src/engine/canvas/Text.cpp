/*
 * Holds a text and caches its layout, which is built on the first request and kept until the text
 * or the room changes. Colours can change without a new layout, because the block does not take
 * them from here.
 */
#include "engine/canvas/Text.h"

#include <utility>

#include "engine/canvas/RichText.h"
#include "engine/canvas/TextBlock.h"
#include "engine/content/Fields.h"

namespace engine {

void Text::Describe(Fields& fields) {
    fields.Optional("text", _text);
    fields.Optional("fontSize", _fontSize);
    fields.Optional("color", _color);
    fields.Optional("align", _alignment);
    fields.Optional("wrap", _wraps);
    fields.Optional("outline", _outline);
    fields.Optional("outlineColor", _outlineColor);
}

void Text::Check(Mistakes& mistakes) const {
    RichText::Check(_text, Source(), mistakes);
}

void Text::SetText(std::string text) {
    // Setting the same text again each frame keeps the cached block.
    if (text == _text) return;
    _text = std::move(text);
    _block.reset();
}

const TextBlock& Text::Block(Vec2 size) const {
    if (!_block || size != _blockRoom) {
        _block = std::make_shared<TextBlock>(TextBlock::Fit(_text, {size, _fontSize, _alignment, _wraps}));
        // Remembers the room this block was made for, so that another size triggers a new layout.
        _blockRoom = size;
    }
    return *_block;
}

}  // namespace engine
