#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A view that shows a line of text.
class ISetText {
public:
    virtual ~ISetText() = default;
    virtual void SetText(std::string_view text) = 0;
};

/// A view whose text can be coloured.
class ISetTextColor {
public:
    virtual ~ISetTextColor() = default;
    virtual void SetTextColor(const engine::Color& color) = 0;
};

/// A view that shows an icon.
class ISetIcon {
public:
    virtual ~ISetIcon() = default;
    virtual void SetIcon(const engine::Sprite* sprite) = 0;
};

}  // namespace game
