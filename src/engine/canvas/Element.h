#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class Image;
class Rect;
class Text;

/// The canvas components of one object, each of them possibly null.
struct Elements {
    static Elements Of(const Object& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Control* control = nullptr;
    Image* image = nullptr;
    Rect* rect = nullptr;
    Text* text = nullptr;
};

/// The base of the canvas components, so that a walk over a canvas finds all those of an object in one pass.
class Element : public Component {
private:
    friend struct Elements;

    int ExecutionOrder() const override { return EngineOrder; }
    virtual void Join(Elements& elements) = 0;
};

}  // namespace engine
