#pragma once

#include <string_view>

namespace game {

struct GameState;

/// Moves the saved state to and from the preferences store, whole.
class SaveManager {
public:
    static constexpr std::string_view GameStateSaveKey = "game_state_save";

    /// Where a stored text that could not be read is kept, so that the next save does not destroy it.
    static constexpr std::string_view UnreadableSaveKey = "game_state_save_unreadable";

    /// The normal save: it stamps the match with the current time.
    static void SaveAll();

private:
    friend class AutoSaveController;
    friend class GameStateManager;
    friend class SaveUpdater;

    static GameState Load();

    /// Leaves the match's time stamp as it is.
    static void SaveGameState();
};

}  // namespace game
