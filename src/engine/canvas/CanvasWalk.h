#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/Box2.h"
#include "engine/canvas/Element.h"

namespace engine {

/// One shown object of a canvas, with what it takes over from those above it.
struct CanvasItem {
    Object* object = nullptr;
    Elements elements;
    Box2 box;  ///< Around the object's origin.
    float alpha = 1;
    std::optional<Box2> clip;  ///< In pixels.

    /// The button that is pushed in, on this object or above it.
    const Control* pressed = nullptr;
};

/// Visits what is shown of a canvas from back to front, leaving out the canvases inside it.
void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasItem&)>& visit);

}  // namespace engine
