#pragma once

#include "engine/canvas/Element.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// The top of a tree of images, texts and controls, which are drawn parents first and then in sibling order.
///
/// A screen canvas places and scales its own object so that the reference size fits the window: local positions below
/// it are in reference units and world positions are in pixels. A world canvas lies in its object's x-y plane. A canvas
/// inside another one only gives its part of the tree a sorting order of its own.
class Canvas final : public Element {
public:
    static constexpr Vec2 ReferenceSize{540, 960};

    void Describe(Fields& fields) override;

    /// Higher orders are drawn later and tapped first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    CanvasSpace Space() const;

    /// A world canvas that nothing in the world can hide.
    bool IsOnTop() const { return _isOnTop; }

    /// In its own units. A screen canvas is at least the reference size on both axes.
    Vec2 Size() const;

    /// The pixels per unit of every screen canvas.
    static float ScreenScale();

    /// It lies on the screen and in no other canvas.
    bool FillsScreen() const;

private:
    friend class Canvases;

    void Join(Elements& elements) override { elements.canvas = this; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    const Canvas* Outer() const;
    void FitScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortingOrder = 0;
    bool _isOnTop = false;
};

}  // namespace engine
