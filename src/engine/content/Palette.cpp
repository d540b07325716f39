/*
 * Declares the palette's one field, the required map `colors`.
 */
#include "engine/content/Palette.h"

#include "engine/content/Fields.h"

namespace engine {

void Palette::Describe(Fields& fields) {
    fields.Required("colors", Colors);
}

}  // namespace engine
