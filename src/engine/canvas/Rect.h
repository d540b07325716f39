#pragma once

#include "engine/canvas/Box2.h"
#include "engine/canvas/Element.h"

namespace engine {

enum class Stretch { None, Width, Height, Both };

/// The extent of an object on a canvas. An object without one has the size of its parent.
///
/// The object's position stays an ordinary local position. Anchors and layouts only shift it by as much as the point it
/// is tied to has moved, so they never undo what game code writes.
class Rect final : public Element {
public:
    void Describe(Fields& fields) override;

    /// In the object's own units, before its scale.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// An axis that is stretched keeps following the parent.
    void SetSize(Vec2 size);

    /// Around the object's origin.
    Box2 LocalBox() const;

    /// The extent of any object on a canvas, around its origin.
    static Box2 LocalBoxOf(const Object& object);

    /// The pixels that an object of a screen canvas covers.
    static Box2 ScreenBoxOf(const Object& object);

    /// Lets everything below `parent` follow its anchors after a change of size.
    static void AnchorChildrenOf(const Object& parent);

private:
    friend class Layout;

    void Join(Elements& elements) override { elements.rect = this; }
    void OnCreate() override;

    void FollowAnchor();
    void TieTo(Vec2 point);

    Vec2 _size{100};
    Anchor _anchor = Anchor::Center;
    Anchor _pivot = Anchor::Center;
    Stretch _stretch = Stretch::None;
    Vec2 _margin{0};    ///< Kept free on both sides of a stretched axis.
    Vec2 _tiePoint{0};  ///< In the parent's space; already part of the local position.
};

}  // namespace engine
