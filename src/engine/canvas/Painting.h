#pragma once

#include "engine/canvas/Box2.h"

namespace engine {

class Atlas;
class Brush;
class Image;
class Text;

// Each paints an element that covers `box`, and skips it when it is clear or out of sight.
void PaintImage(const Image& image, const Box2& box, const Brush& brush, Atlas& atlas);
void PaintText(const Text& text, const Box2& box, const Brush& brush, Atlas& atlas);

}  // namespace engine
