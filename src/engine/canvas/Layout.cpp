/*
 * Lines up the active children that have a Rect along one axis and aligns each on the other. A
 * rebuild measures the line, may resize the layout's own rectangle to it, and then ties each item
 * to its computed point.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Rect.h"
#include "engine/content/Fields.h"

namespace engine {

void Layout::Describe(Fields& fields) {
    fields.Optional("direction", _direction);
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _alignment);
    fields.Optional("fitContent", _fitsContent);
}

void Layout::Rebuild() {
    const int axis = _direction == LayoutDirection::Row ? 0 : 1;
    const std::vector<Rect*> items = Items();
    // Starts one spacing short because the loop adds one per item: three items of 10 with spacing
    // 5 give -5 + 45 = 40.
    float length = items.empty() ? 0 : -_spacing;
    for (const Rect* item : items) length += item->Size()[axis] + _spacing;

    // This must come before the room is measured, since the room is taken from the owner's new
    // size.
    if (Rect* own = _fitsContent ? Owner().Find<Rect>() : nullptr) {
        Vec2 size = own->Size();
        size[axis] = length + 2 * _padding[axis];
        own->SetSize(size);
    }

    const Box2 room = Rect::LocalBoxOf(Owner()).Grown(-_padding);
    const Vec2 alignment = FractionOf(_alignment);
    const float lineStart = room.min[axis] + (room.Size()[axis] - length) * alignment[axis];
    float passed = 0;
    for (Rect* item : items) {
        const Box2 box = item->LocalBox();
        const float itemLength = box.Size()[axis];
        Vec2 corner = room.min + (room.Size() - box.Size()) * alignment;
        // Y points up, so a column counts down from its far end: in a length of 40 with spacing 5,
        // items of 10 start at 30, 15 and 0.
        corner[axis] = lineStart + (_direction == LayoutDirection::Row ? passed : length - passed - itemLength);
        // The tie point is the item's origin, not its corner, hence the subtraction.
        item->TieTo(corner - box.min);
        passed += itemLength + _spacing;
    }
}

void Layout::RebuildAll(Object& object) {
    // Children go first, because an inner layout that fits its content changes the length its
    // parent adds up.
    for (const auto& child : object.Children()) RebuildAll(*child);
    if (Layout* layout = object.Find<Layout>()) layout->Rebuild();
}

void Layout::OnSwitchedOn() {
    Canvases::Current()._layouts.push_back(this);
    Rebuild();
}

void Layout::OnSwitchedOff() {
    std::erase(Canvases::Current()._layouts, this);
}

std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items;
    for (const auto& child : Owner().Children()) {
        if (Rect* rect = child->IsActiveSelf() ? child->Find<Rect>() : nullptr) items.push_back(rect);
    }
    return items;
}

}  // namespace engine
