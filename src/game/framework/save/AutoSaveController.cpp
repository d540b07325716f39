#include "game/framework/save/AutoSaveController.h"

#include "engine/core/Global.h"
#include "engine/scene/World.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/save/SaveManager.h"

namespace game {

namespace {

engine::Global<float> currentTimeBetweenSaves;

}  // namespace

void AutoSaveController::OnCreate() {
    Owner().KeepAcrossScenes();
    Listen(engine::World::Current().OnSceneLoaded, [this](const std::string&) {
        if (GameController::IsAwake()) _hasGameBegun = true;
        TrySave();
    });
}

void AutoSaveController::OnFrame(float /*deltaTime*/) {
    *currentTimeBetweenSaves += engine::Time::UnscaledDeltaTime();
}

void AutoSaveController::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) TrySave();
}

void AutoSaveController::OnPauseChanged(bool isPaused) {
    if (isPaused) TrySave();
}

void AutoSaveController::OnQuit() {
    // Until a game scene has judged the saved match, a fresh time stamp would revive one that has expired.
    if (!_hasGameBegun) return SaveManager::SaveGameState();
    SaveManager::SaveAll();
}

void AutoSaveController::TrySave() {
    if (*currentTimeBetweenSaves < MinTimeBetweenSaves) return;
    SaveManager::SaveAll();
    *currentTimeBetweenSaves = 0;
}

}  // namespace game
