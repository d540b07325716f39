#pragma once

#include <memory>
#include <string>

#include "game/framework/save/GameState.h"
#include "game/framework/save/SaveBuildingType.h"

namespace game {

/// Holds the one live saved state.
class GameStateManager {
public:
    /// Loads it on the first call.
    static game::GameState& GameState();

    /// Null when the building has no state yet.
    static std::shared_ptr<BuildingState> TryGetBuildingState(const std::string& id, SaveBuildingType saveBuildingType);

    template <class T>
    static std::shared_ptr<T> TryGetOrCreateNewBuildingState(const std::string& id, SaveBuildingType saveBuildingType) {
        return GetBuildingsState(saveBuildingType).TryGetOrCreateNew<T>(id);
    }

private:
    static BuildingsState& GetBuildingsState(SaveBuildingType saveBuildingType);
};

}  // namespace game
