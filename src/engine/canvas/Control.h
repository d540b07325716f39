#pragma once

#include "engine/canvas/Element.h"

namespace engine {

/// An element that a finger works. Its rectangle is a tap target, and it also gets the taps on the targets below it.
class Control : public Element {
public:
    // Points are in pixels. The control that a finger comes down on hears of it until it is lifted or taken over.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}

    /// `isTap` is set when the finger was lifted over this control.
    virtual void OnRelease(bool /*isTap*/) {}

    /// Above 0 it is drawn pushed in, with everything below it; 1 is all the way.
    virtual float PressDepth() const { return 0; }

    /// What lies below it is neither drawn nor tapped outside its rectangle.
    virtual bool Clips() const { return false; }

private:
    void Join(Elements& elements) final { elements.control = this; }
};

}  // namespace engine
