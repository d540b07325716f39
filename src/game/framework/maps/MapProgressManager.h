#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace game {

class MapAsset;

enum class MapProgressType { None, StartMenu, Play, Lose, Win };

/// How far the current map has got. It is not saved.
struct MapProgressState {
    bool IsMapStarted = false;
    bool IsMapFinished = false;
};

/// Follows the current map from its loading to its win or loss.
class MapProgressManager {
public:
    static inline engine::StaticEvent<MapProgressType> OnMapProgressTypeChanged;
    static inline engine::StaticEvent<> OnMapStarted;

    /// Null for a scene that is not in the list of maps.
    static const MapAsset* CurrentMapAsset();
    static MapProgressType CurrentMapProgressType();

    /// Loses when any lose condition holds; otherwise wins when all win conditions do.
    static void TryFinishMap();

private:
    friend class MapSwitchManager;

    static void Preload(std::string_view sceneName);
    static void StartMap();
    static void Finish(MapProgressType outcome);
    static void ChangeType(MapProgressType type);
};

}  // namespace game
