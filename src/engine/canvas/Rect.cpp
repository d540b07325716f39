/*
 * Works out how large an object on a canvas is and where its anchor puts it. Sizes are computed on
 * request, asking the parents where needed, so stretching stores nothing. Positions are stored, so
 * a change of size has to push new tie points down through the children.
 */
#include "engine/canvas/Rect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/content/Fields.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr Vec2 DefaultSize{100};

Box2 ParentBoxOf(const Object& object) {
    const Object* parent = object.Parent();
    return parent != nullptr ? Rect::LocalBoxOf(*parent) : Box2::Around(Vec2(0), DefaultSize);
}

}  // namespace

void Rect::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("anchor", _anchor);
    fields.Optional("pivot", _pivot);
    fields.Optional("stretch", _stretch);
    fields.Optional("margin", _margin);
}

Vec2 Rect::Size() const {
    if (_stretch == Stretch::None) return _size;
    // The margin counts twice, once per side, and a parent smaller than both margins gives 0
    // instead of a negative size.
    const Vec2 room = glm::max(ParentBoxOf(Owner()).Size() - 2.0f * _margin, Vec2(0));
    return {_stretch == Stretch::Height ? _size.x : room.x, _stretch == Stretch::Width ? _size.y : room.y};
}

void Rect::SetSize(Vec2 size) {
    if (size == _size) return;
    _size = size;
    AnchorChildrenOf(Owner());
}

Box2 Rect::LocalBox() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * FractionOf(_pivot);
    return {corner, corner + size};
}

Box2 Rect::LocalBoxOf(const Object& object) {
    const Elements elements = Elements::Of(object);
    if (elements.canvas != nullptr && elements.canvas->FillsScreen()) {
        // The screen is measured in pixels, so it is divided by the scale to give canvas units.
        return Box2::Around(Vec2(0), Screen::Size() / Canvas::ScreenScale());
    }
    return elements.rect != nullptr ? elements.rect->LocalBox() : ParentBoxOf(object);
}

Box2 Rect::ScreenBoxOf(const Object& object) {
    const Box2 local = LocalBoxOf(object);
    const auto onScreen = [&](Anchor corner) { return Vec2(object.GetTransform().ToWorld(Vec3(local.At(corner), 0))); };
    Box2 box{onScreen(Anchor::BottomLeft), onScreen(Anchor::BottomLeft)};
    // All four corners are compared, since a rotated object can have its extremes at any of them.
    for (const Anchor corner : {Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        box = {glm::min(box.min, onScreen(corner)), glm::max(box.max, onScreen(corner))};
    }
    return box;
}

void Rect::AnchorChildrenOf(const Object& parent) {
    for (const auto& child : parent.Children()) {
        if (Rect* rect = child->Find<Rect>()) rect->FollowAnchor();
        // Goes on below children without a Rect too, because they pass their parent's size on to
        // their own children.
        AnchorChildrenOf(*child);
    }
}

void Rect::OnCreate() {
    FollowAnchor();
}

void Rect::FollowAnchor() {
    const Object* parent = Owner().Parent();
    // A layout ties its children itself, and following the anchor as well would pull them away
    // from their place in the line.
    if (parent != nullptr && parent->Find<Layout>() == nullptr) TieTo(LocalBoxOf(*parent).At(_anchor));
}

void Rect::TieTo(Vec2 point) {
    if (point == _tiePoint) return;
    // Only the difference is added: when the tie point goes from 0 to 50, an object that game code
    // put at 10 moves to 60.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(point - _tiePoint, 0));
    _tiePoint = point;
}

}  // namespace engine
