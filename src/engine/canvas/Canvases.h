#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/core/Service.h"

namespace engine {

class Layout;

/// The canvases that are switched on: keeps them fitted to the screen and finds what lies under a finger.
class Canvases final : public Service<Canvases> {
public:
    /// Follows the screen's size and rebuilds the layouts. It needs no running frame.
    void Arrange();

    /// The topmost tap target at a pixel, or null.
    Object* TapTargetAt(Vec2 point) const;

    /// The control that a finger coming down at a pixel would work, or null.
    Control* ControlAt(Vec2 point) const;

    /// In drawing order; those of equal sorting order as they were switched on.
    std::vector<Canvas*> Sorted(CanvasSpace space) const;

private:
    friend class Canvas;
    friend class Layout;

    std::vector<Canvas*> _canvases;
    std::vector<Layout*> _layouts;
    Vec2 _screenSize{0};
};

}  // namespace engine
