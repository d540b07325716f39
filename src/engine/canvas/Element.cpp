/*
 * Collects an object's canvas components in one pass, each filing itself under its own pointer.
 */
#include "engine/canvas/Element.h"

namespace engine {

Elements Elements::Of(const Object& object) {
    Elements elements;
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<Element*>(component.get())) element->Join(elements);
    }
    return elements;
}

}  // namespace engine
