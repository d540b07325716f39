/*
 * Looks up layer names in a mask and, as a mask is read from content, reports names that the
 * physics settings do not know.
 */
#include "engine/physics/LayerMask.h"

#include <algorithm>

#include "engine/content/Values.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

// An empty mask contains no layer.
bool LayerMask::Contains(std::string_view layer) const {
    return std::ranges::find(layers, layer) != layers.end();
}

void ReadValue(LayerMask& value, const Node& node, Reader& reader) {
    ReadValue(value.layers, node, reader);
    for (const std::string& layer : value.layers) {
        if (!PhysicsSettings::Current().Knows(layer)) reader.Fail(node, "unknown physics layer '{}'", layer);
    }
}

}  // namespace engine
