#pragma once

#include <string>

namespace game {

struct MapSwitchState;

/// Loads a map on top of the arena of the quest in progress.
class MapSwitchManager {
public:
    /// From here on the current map is remembered in `mapSwitchState`, which lasts as long as the application.
    static void Init(MapSwitchState& mapSwitchState);

    /// The scene of the last switch that was started.
    static const std::string& MapSwitchName();

    static void LoadStartScene();
    static void StartLoadScene(std::string sceneName, bool isUseFade);

    /// The same map again, with the arena of the quest that is now in progress.
    static void Reload();

    static void LoadNextMap();

private:
    static void LoadScene();
};

}  // namespace game
