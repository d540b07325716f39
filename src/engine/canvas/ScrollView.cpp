/*
 * Scrolls by moving the content within limits computed afresh from both boxes on each call.
 * Dragging passes in a distance, and after each frame a distance of 0 just applies the limits.
 */
#include "engine/canvas/ScrollView.h"

#include <algorithm>

#include "engine/canvas/Rect.h"
#include "engine/content/Fields.h"

namespace engine {

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
}

void ScrollView::ScrollBy(float distance) {
    const Box2 view = Rect::LocalBoxOf(Owner());
    const Box2 content = Rect::LocalBoxOf(_content->Owner());
    const float showingTop = view.max.y - content.max.y;
    // A view from -50 to 50 over content from -100 to 100 allows y from -50 to 50. Content shorter
    // than the view gets equal limits, which pins it to the top and keeps the clamp's bounds in
    // order.
    const float showingBottom = std::max(showingTop, view.min.y - content.min.y);

    Vec3 position = _content->LocalPosition();
    const float y = std::clamp(position.y + distance, showingTop, showingBottom);
    if (y == position.y) return;
    position.y = y;
    _content->SetLocalPosition(position);
}

void ScrollView::OnPress(Vec2 point) {
    _lastPoint = point;
}

void ScrollView::OnDrag(Vec2 point) {
    ScrollBy(GetTransform().ToLocal(Vec3(point, 0)).y - GetTransform().ToLocal(Vec3(_lastPoint, 0)).y);
    _lastPoint = point;
}

void ScrollView::OnAfterFrame(float /*deltaTime*/) {
    ScrollBy(0);
}

}  // namespace engine
