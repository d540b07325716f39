/*
 * Keeps the switched-on canvases and layouts up to date and answers which object or control lies
 * at a pixel. Hit tests use the same sorted list and the same walk as drawing, so what is seen on
 * top is also what is tapped.
 */
#include "engine/canvas/Canvases.h"

#include <algorithm>

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Rect.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// The clip is tested as well as the box, so a list entry scrolled out of its window takes no tap
// there.
bool TakesTap(const CanvasItem& item, Vec2 point) {
    const Elements& elements = item.elements;
    const bool isTarget = elements.control != nullptr || (elements.image != nullptr && elements.image->IsTapTarget());
    return isTarget && (!item.clip || item.clip->Contains(point)) && Rect::ScreenBoxOf(*item.object).Contains(point);
}

}  // namespace

void Canvases::Arrange() {
    if (_screenSize != Screen::Size()) {
        _screenSize = Screen::Size();
        // Canvases are fitted before the layouts are rebuilt, and only when the size has changed.
        for (Canvas* canvas : _canvases) canvas->FitScreen();
    }
    // Inner layouts are switched on after outer ones, which need their sizes.
    std::for_each(_layouts.rbegin(), _layouts.rend(), [](Layout* layout) { layout->Rebuild(); });
}

Object* Canvases::TapTargetAt(Vec2 point) const {
    Object* topmost = nullptr;
    for (const Canvas* canvas : Sorted(CanvasSpace::Screen)) {
        WalkCanvas(*canvas, [&](const CanvasItem& item) {
            // The walk runs from back to front, so the last hit is the topmost.
            if (TakesTap(item, point)) topmost = item.object;
        });
    }
    return topmost;
}

Control* Canvases::ControlAt(Vec2 point) const {
    const Object* target = TapTargetAt(point);
    // A plain image that is a tap target passes the tap to the nearest control found through its
    // parents; without one, the tap is swallowed.
    return target != nullptr ? target->FindInParents<Control>() : nullptr;
}

std::vector<Canvas*> Canvases::Sorted(CanvasSpace space) const {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : _canvases) {
        if (canvas->Space() == space) sorted.push_back(canvas);
    }
    std::ranges::stable_sort(sorted, {}, &Canvas::SortingOrder);
    return sorted;
}

}  // namespace engine
