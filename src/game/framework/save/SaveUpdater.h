#pragma once

namespace game {

/// Deals with a stored state from another version of the game.
class SaveUpdater {
public:
    static constexpr int CurrentSaveVersion = 3;

    /// An older state is thrown away along with all other preferences; a newer one is used as it is.
    static void TryUpdateSave();
};

}  // namespace game
