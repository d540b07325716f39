#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Names.h"
#include "engine/core/OrderedMap.h"
#include "game/framework/save/BuildingState.h"

namespace game {

/// The states of buildings by their ids.
struct BuildingsState : ISaveState {
    /// Null when the id has no state.
    std::shared_ptr<BuildingState> TryGet(const std::string& id) const;

    /// A stored state of another kind is replaced, with an error line; what was paid for it is kept.
    template <class T>
    std::shared_ptr<T> TryGetOrCreateNew(const std::string& id) {
        if (auto stored = std::dynamic_pointer_cast<T>(TryGet(id))) return stored;
        auto made = std::make_shared<T>();
        Store(id, made, engine::ClassNameOf<T>());
        return made;
    }

    engine::OrderedMap<std::string, std::shared_ptr<BuildingState>> BuildingPlaceStates;

private:
    void Store(const std::string& id, std::shared_ptr<BuildingState> state, std::string_view kind);
};

}  // namespace game
