/*
 * Keeps a factory for each registered class and finds it by type, by name or by file extension.
 * Results point into maps from which nothing is removed, so they stay valid while classes are
 * added.
 */
#include "engine/content/Registry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

template <class Map, class Key>
const Registry::Kind* FindIn(const Map& kinds, const Key& key) {
    const auto found = kinds.find(key);
    return found != kinds.end() ? &found->second : nullptr;
}

}  // namespace

void Registry::Add(const std::type_info& type, const Kind& kind) {
    // Registering the same class again does nothing. Only a different class under a name already
    // taken throws.
    if (!_byType.emplace(type, kind).second) return;
    if (!_byName.emplace(kind.name, kind).second) {
        throw std::logic_error(fmt::format("two registered classes are named {}", kind.name));
    }
}

const Registry::Kind* Registry::Find(std::string_view name) const {
    return FindIn(_byName, name);
}

const Registry::Kind* Registry::Find(const std::type_info& type) const {
    return FindIn(_byType, std::type_index(type));
}

const Registry::Kind* Registry::FindByExtension(std::string_view extension) const {
    return FindIn(_byExtension, extension);
}

std::vector<const Registry::Kind*> Registry::All() const {
    std::vector<const Kind*> kinds;
    for (const auto& entry : _byName) kinds.push_back(&entry.second);
    // The map of names is unordered, so sorting gives a stable order.
    std::ranges::sort(kinds, {}, &Kind::name);
    return kinds;
}

}  // namespace engine
