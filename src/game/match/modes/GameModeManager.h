#pragma once

#include "engine/core/Event.h"
#include "game/match/modes/GameMode.h"

namespace game {

/// Holds the current game mode and announces its changes.
class GameModeManager final {
public:
    /// Raised after the new mode is stored.
    static inline engine::StaticEvent<GameMode> OnModeUpdated;

    static GameMode Mode();

    /// Throws for None and Building, which cannot be started.
    static void StartMode(GameMode mode);

    /// Returns to Play, unless the match is finished.
    static void StartPlay();

    /// Goes back to None without telling anybody: the scene is ending.
    static void Clear();
};

}  // namespace game
