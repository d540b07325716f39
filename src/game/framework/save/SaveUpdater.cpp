/*
 * Decides by version number whether the loaded state can be used. For an older one, the
 * preferences are wiped before the default state is saved; the other order would delete the new
 * save as well.
 */
#include "game/framework/save/SaveUpdater.h"

#include "engine/core/Log.h"
#include "game/framework/save/GameStateManager.h"
#include "game/framework/save/SaveManager.h"
#include "platform/Preferences.h"

namespace game {

void SaveUpdater::TryUpdateSave() {
    GameState& state = GameStateManager::GameState();
    const int version = state.GeneralState.CurrentSaveVersion;
    if (version == CurrentSaveVersion) return;
    if (version > CurrentSaveVersion) return engine::Log::Error("Need realize Updater to new version");

    platform::Preferences::Current().DeleteAll();
    state = GameState();
    SaveManager::SaveGameState();
}

}  // namespace game
