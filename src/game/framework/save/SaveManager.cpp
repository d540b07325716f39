/*
 * Stores the whole game state as one JSON text under one preferences key, and builds it again from
 * there. SaveAll stamps the match time and then takes the same path as SaveGameState, which
 * replaces the text and flushes the store. Load always returns a usable state: a default one when
 * nothing is stored or the text is refused.
 */
#include "game/framework/save/SaveManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/save/GameStateManager.h"
#include "game/framework/save/SaveText.h"
#include "platform/Preferences.h"

namespace game {

void SaveManager::SaveAll() {
    GameStateManager::GameState().MatchState.LastTime = TimeManager::Timestamp();
    SaveGameState();
}

void SaveManager::SaveGameState() {
    platform::Preferences& preferences = platform::Preferences::Current();
    preferences.Set(std::string(GameStateSaveKey), WriteSaveText(GameStateManager::GameState()));
    if (const auto failure = preferences.Save()) return engine::Log::Error("The game could not be saved: {}", *failure);
    engine::Log::Info("Save {} by path = {}", engine::QualifiedNameOf<GameState>(), GameStateSaveKey);
}

GameState SaveManager::Load() {
    platform::Preferences& preferences = platform::Preferences::Current();
    const std::optional<std::string> text = preferences.Get(GameStateSaveKey);
    if (!text) return {};
    try {
        return ReadSaveText(*text);
    } catch (const UnreadableSave& failure) {
        // The text is copied to its own key before a default state is returned, because the next
        // save overwrites the main key.
        preferences.Set(std::string(UnreadableSaveKey), *text);
        engine::Log::Error("The saved game cannot be read ({}); it is kept as {} and a new one begins", failure.what(),
                           UnreadableSaveKey);
        return {};
    }
}

}  // namespace game
