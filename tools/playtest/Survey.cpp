/*
 * Sorts the world's components into one group per exact class in a single pass, so that a later
 * question tests one member of each group instead of every component.
 */
#include "playtest/Survey.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/scene/World.h"

namespace playtest {

Survey::Survey() {
    std::unordered_map<const std::type_info*, std::size_t> groupOfType;
    for (const engine::Component* component : engine::World::Current().FindAll<engine::Component>()) {
        // The size before the insertion is the index of the group about to be added: the third
        // class met gets 2. A group receives its first component at once, so none is empty and All
        // may call front.
        const auto [entry, isNew] = groupOfType.try_emplace(&typeid(*component), _groups.size());
        if (isNew) _groups.emplace_back();
        _groups[entry->second].push_back(component);
    }
}

std::string KindOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; the string copies it before
    // the buffer goes.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return std::string(engine::detail::Unqualified(name.get()));
}

}  // namespace playtest
