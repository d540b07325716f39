/*
 * Keeps one mode shared by the whole game and tells listeners when it is replaced. A request
 * enters through StartMode, which picks the report that goes with the mode; ChangeTo then stores
 * the mode before it raises the event, so a listener that calls Mode() gets the new value.
 */
#include "game/match/modes/GameModeManager.h"

#include "engine/core/Global.h"
#include "engine/core/Names.h"
#include "game/framework/helpers/Errors.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

namespace {

engine::Global<GameMode> currentMode;

void ChangeTo(GameMode mode) {
    // A repeated request ends here, so listeners hear only of real changes.
    if (*currentMode == mode) return;
    *currentMode = mode;
    GameModeManager::OnModeUpdated.Raise(mode);
}

/// The analytics count every request, also one for the mode that is on already.
void ChangeAndReport(GameMode mode, void (*report)()) {
    ChangeTo(mode);
    report();
}

}  // namespace

GameMode GameModeManager::Mode() {
    return *currentMode;
}

void GameModeManager::StartMode(GameMode mode) {
    switch (mode) {
        case GameMode::Play:
            return StartPlay();
        case GameMode::Bar:
            return ChangeAndReport(mode, ProxyAnalytics::SendBarModeOn);
        case GameMode::Scoreboard:
            return ChangeAndReport(mode, ProxyAnalytics::SendScoreboardModeOn);
        case GameMode::Shop:
            return ChangeAndReport(mode, ProxyAnalytics::SendShopModeOn);
        case GameMode::Settings:
            return ChangeAndReport(mode, ProxyAnalytics::SendSettingsModeOn);
        case GameMode::Finish:
            return ChangeAndReport(mode, ProxyAnalytics::SendFinishModeOn);
        default:
            ThrowOutOfRange("mode", engine::NameOf(mode));
    }
}

void GameModeManager::StartPlay() {
    // From Shop the return to Play goes through; from Finish it is dropped without an error.
    if (Mode() != GameMode::Finish) ChangeTo(GameMode::Play);
}

void GameModeManager::Clear() {
    *currentMode = GameMode::None;
}

}  // namespace game
