/*
 * Registers canvases while they are switched on and fits the outermost screen canvas to the
 * window. Nested canvases take their space from the outermost one and are never fitted themselves.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Rect.h"
#include "engine/content/Fields.h"
#include "engine/render/Screen.h"

namespace engine {

void Canvas::Describe(Fields& fields) {
    fields.Optional("space", _space);
    fields.Optional("sortingOrder", _sortingOrder);
    fields.Optional("onTop", _isOnTop);
}

CanvasSpace Canvas::Space() const {
    const Canvas* outer = Outer();
    return outer != nullptr ? outer->Space() : _space;
}

Vec2 Canvas::Size() const {
    return Rect::LocalBoxOf(Owner()).Size();
}

float Canvas::ScreenScale() {
    // The smaller ratio lets the whole reference size fit: a window of 1080 by 2400 gives 2 and
    // 2.5, so the scale is 2.
    const Vec2 scales = Screen::Size() / ReferenceSize;
    return std::min(scales.x, scales.y);
}

bool Canvas::FillsScreen() const {
    return _space == CanvasSpace::Screen && Outer() == nullptr;
}

void Canvas::OnSwitchedOn() {
    Canvases::Current()._canvases.push_back(this);
    FitScreen();
}

void Canvas::OnSwitchedOff() {
    std::erase(Canvases::Current()._canvases, this);
}

const Canvas* Canvas::Outer() const {
    const Object* parent = Owner().Parent();
    // Begins at the parent, which keeps a canvas from finding itself.
    return parent != nullptr ? parent->FindInParents<Canvas>() : nullptr;
}

void Canvas::FitScreen() {
    if (!FillsScreen()) return;
    // World units are pixels here, so the canvas sits at the middle of the window.
    GetTransform().SetPosition(Vec3(Screen::Size() / 2.0f, 0));
    GetTransform().SetLocalScale(Vec3(ScreenScale()));
    Rect::AnchorChildrenOf(Owner());
}

}  // namespace engine
