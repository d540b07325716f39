/*
 * Ties the group's fade to an optional content field.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/content/Fields.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
}

}  // namespace engine
