#pragma once

#include <vector>

#include "engine/canvas/Box2.h"
#include "engine/scene/Component.h"

namespace engine {

class Rect;

enum class LayoutDirection { Row, Column };

/// Lines up the children that are switched on and have a `Rect`, in sibling order: rightwards or downwards.
class Layout final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lines them up now instead of at the end of the frame.
    void Rebuild();

    /// Rebuilds every layout on and below an object, the innermost first.
    static void RebuildAll(Object& object);

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    std::vector<Rect*> Items() const;

    LayoutDirection _direction = LayoutDirection::Column;
    float _spacing = 0;
    Vec2 _padding{0};
    Anchor _alignment = Anchor::Center;
    bool _fitsContent = false;  ///< Its own rectangle takes the length of the line.
};

}  // namespace engine
