#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace playtest {

/// One look at everything that is switched on, sorted by class so that many questions cost one search. It is good until
/// the next frame.
class Survey {
public:
    Survey();

    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const Group& group : _groups) {
            if (dynamic_cast<const T*>(group.front()) == nullptr) continue;
            for (const engine::Component* component : group) found.push_back(static_cast<const T*>(component));
        }
        return found;
    }

    /// Null when there is none.
    template <class T>
    const T* First() const {
        const std::vector<const T*> found = All<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    using Group = std::vector<const engine::Component*>;

    std::vector<Group> _groups;
};

/// What an authored field of a component refers to. The bot looks here so that the game needs no accessor just for it.
template <class T>
const T& Wired(const engine::Component& component, std::string_view field) {
    engine::Ref<T> sample;
    engine::Fields wanted;
    wanted.Optional(field, sample);

    const engine::Fields fields = engine::Fields::Of(component);
    for (const engine::Fields::Field& each : fields.All()) {
        if (each.name != field || each.operations != wanted.All().front().operations) continue;
        return **static_cast<const engine::Ref<T>*>(each.value);
    }
    throw std::logic_error(fmt::format("{} has no reference named {}", component.Owner().Path(), field));
}

/// "GunBuilding".
std::string KindOf(const std::type_info& type);

}  // namespace playtest
