#include "game/framework/save/AutoSaveController.h"

#include "engine/core/Global.h"
#include "engine/scene/World.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/save/SaveManager.h"

namespace game {

namespace {

engine::Global<float> _currentTimeBetweenSaves;

}  // namespace

void AutoSaveController::OnCreate() {
    Owner().KeepAcrossScenes();
    Listen(engine::World::Current().OnSceneLoaded, [this](const std::string&) {
        if (GameController::IsAwake()) _hasGameBegun = true;
        TrySave();
    });
}

void AutoSaveController::OnFrame(float /*deltaTime*/) {
    *_currentTimeBetweenSaves += engine::Time::UnscaledDeltaTime();
}

void AutoSaveController::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) TrySave();
}

void AutoSaveController::OnPauseChanged(bool isPaused) {
    if (isPaused) TrySave();
}

void AutoSaveController::OnQuit() {
    Save();
}

void AutoSaveController::TrySave() const {
    if (*_currentTimeBetweenSaves < MinTimeBetweenSaves) return;
    Save();
    *_currentTimeBetweenSaves = 0;
}

void AutoSaveController::Save() const {
    // Until a game scene has judged the saved match, a fresh time stamp would pass one that has expired, or has never
    // begun, for a running one.
    if (!_hasGameBegun) return SaveManager::SaveGameState();
    SaveManager::SaveAll();
}

}  // namespace game
