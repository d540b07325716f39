#pragma once

#include "game/framework/save/GameState.h"
#include "game/framework/settings/GeneralSettings.h"

namespace game {

class GeneralPrefabSettings;
class MatchInfoController;
class QuestsAsset;

/// The shortcut to what every part of the game needs. An asset that is missing from the content throws.
class Facade {
public:
    static GameState& State();
    static const GeneralSettings& Settings();
    static const GeneralPrefabSettings& PrefabSettings();
    static const QuestsAsset& GeneralQuestsAsset();
    static game::MatchInfoController& MatchInfoController();
};

}  // namespace game
