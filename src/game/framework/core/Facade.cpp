/*
 * Forwards each request to the class that owns the object and keeps no state of its own. The asset
 * getters pass through one check that turns a null into an exception, so callers receive
 * references they need not test.
 */
#include "game/framework/core/Facade.h"

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "game/framework/core/AssetsManager.h"
#include "game/framework/save/GameStateManager.h"
#include "game/match/roster/MatchInfoController.h"

namespace game {

namespace {

template <class T>
const T& Require(const T* asset, std::string_view path) {
    // The path serves only the message; the lookup has already happened.
    if (asset == nullptr) throw std::runtime_error(fmt::format("the content has no {}", path));
    return *asset;
}

}  // namespace

GameState& Facade::State() {
    return GameStateManager::GameState();
}

const GeneralSettings& Facade::Settings() {
    return Require(AssetsManager::GeneralSettings(), AssetsManager::GeneralSettingsPath);
}

const GeneralPrefabSettings& Facade::PrefabSettings() {
    return Require(AssetsManager::GeneralPrefabSettings(), AssetsManager::GeneralPrefabSettingsPath);
}

const QuestsAsset& Facade::GeneralQuestsAsset() {
    return Require(AssetsManager::QuestsAsset(), AssetsManager::QuestsAssetPath);
}

MatchInfoController& Facade::MatchInfoController() {
    // Inside this method the plain name means the method itself, so the class needs its namespace.
    return game::MatchInfoController::Instance();
}

}  // namespace game
