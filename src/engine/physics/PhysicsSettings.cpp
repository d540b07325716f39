/*
 * Gives each physics layer a bit by its place in the authored list, so that sets of layers fit
 * into 32 bits and can be compared at once.
 */
#include "engine/physics/PhysicsSettings.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace engine {

namespace {

constexpr std::size_t MaxLayers = 32;

}  // namespace

// The built-in defaults serve whenever no asset is loaded.
const PhysicsSettings& PhysicsSettings::Current() {
    static const PhysicsSettings defaults;
    const auto* authored = Resources::Load<PhysicsSettings>("PhysicsSettings");
    return authored != nullptr ? *authored : defaults;
}

void PhysicsSettings::Describe(Fields& fields) {
    fields.Optional("gravity", _gravity);
    fields.Optional("layers", _layers);
    fields.Optional("apart", _apart);
}

void PhysicsSettings::Check(Mistakes& mistakes) const {
    if (_layers.size() > MaxLayers) mistakes.Add(Source(), "there are more than {} layers", MaxLayers);

    const auto check = [&](const std::string& layer) {
        // Layers past the limit have no bit either, so using one in `apart` is reported here too.
        if (BitOf(layer) == 0) mistakes.Add(Source(), "unknown physics layer '{}'", layer);
    };
    for (const auto& [layer, others] : _apart) {
        check(layer);
        std::ranges::for_each(others, check);
    }
}

std::uint32_t PhysicsSettings::BitOf(std::string_view layer) const {
    // The third layer gets `1u << 2`, which is 4. The limit keeps the shift below 32, beyond which
    // it would be undefined.
    for (std::size_t index = 0; index < std::min(_layers.size(), MaxLayers); ++index) {
        if (_layers[index] == layer) return 1u << index;
    }
    return 0;
}

// Reads only the list under `layer` itself. A listing from the other side is caught by `Meets`,
// which tests both.
std::uint32_t PhysicsSettings::ApartFrom(const std::string& layer) const {
    std::uint32_t bits = 0;
    if (const auto* others = _apart.Find(layer)) {
        for (const std::string& other : *others) bits |= BitOf(other);
    }
    return bits;
}

}  // namespace engine
