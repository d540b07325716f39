/*
 * Walks a canvas depth first, parents before children, and hands each shown object to a visitor.
 * Box, alpha, clip and pressed control travel down in a `CanvasItem` that is copied at every step,
 * so siblings don't affect each other.
 */
#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Rect.h"

namespace engine {

namespace {

// `item` comes in as the parent's and leaves as the object's own; what isn't overwritten is
// inherited.
CanvasItem Enter(Object& object, CanvasItem item) {
    item.object = &object;
    item.elements = Elements::Of(object);
    const Elements& elements = item.elements;
    if (elements.canvas != nullptr) {
        item.box = Rect::LocalBoxOf(object);
    } else if (elements.rect != nullptr) {
        item.box = elements.rect->LocalBox();
    }
    // Fades multiply: 0.5 inside 0.5 leaves 0.25.
    if (elements.group != nullptr) item.alpha *= elements.group->Alpha();
    if (elements.control == nullptr) return item;

    if (elements.control->PressDepth() > 0) item.pressed = elements.control;
    if (elements.control->Clips()) {
        const Box2 window = Rect::ScreenBoxOf(object);
        // Nested windows can only narrow the clip.
        item.clip = item.clip ? item.clip->Intersection(window) : window;
    }
    return item;
}

// Enters the ancestors from the root down, so that groups and clips above a nested canvas count
// for it too.
CanvasItem EnterFromTop(Object& object) {
    return Enter(object, object.Parent() != nullptr ? EnterFromTop(*object.Parent()) : CanvasItem());
}

void Walk(const CanvasItem& item, const std::function<void(const CanvasItem&)>& visit) {
    if (item.alpha <= 0) return;
    visit(item);
    for (const auto& child : item.object->Children()) {
        if (!child->IsActiveSelf()) continue;
        const CanvasItem below = Enter(*child, item);
        if (below.elements.canvas == nullptr) Walk(below, visit);
    }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasItem&)>& visit) {
    Walk(EnterFromTop(canvas.Owner()), visit);
}

}  // namespace engine
