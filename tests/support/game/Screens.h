#pragma once

#include <string>
#include <string_view>

#include "support/game/TestGame.h"

namespace game {
class RVButton;
}

/// What the tests of the windows and of the ads have in common. All of it needs a running `TestGame`.
namespace support {

inline const std::string QuestStrip = "Game/Windows/QuestStrip";
inline const std::string RewardWindow = "Game/Windows/Reward/Panel";
inline const std::string FinishWindow = "Game/Windows/Finish/Panel";
inline const std::string ShopWindow = "Game/Windows/Shop";
inline const std::string SettingsWindow = "Game/Windows/Settings";
inline const std::string BarWindow = "Game/Windows/PotionBar";

/// Ad settings with the defaults of the code, which hold nothing back, and a shop chest of 70 coins.
GameSetup WithAds(GameSetup setup, std::string_view moreSettings = "");

/// The same, with interstitials due from the first seconds but asked for by no timer.
GameSetup WithEagerInterstitials(GameSetup setup = {});

/// The same, with every spacing between interstitials at nothing and every trigger asking at every chance, from 3 s
/// after the start.
GameSetup WithRestlessInterstitials(GameSetup setup = {});

/// A quest of mini-quests named Step1, Step2 ... that take two kills and pay 10, 20 ... coins.
GameSetup WithQuest(GameSetup setup, int miniQuestCount, std::string_view moreFields = "");

/// An item reward, as YAML.
std::string CoinReward(int count);

/// Announces kills by the player's side.
void AnnounceKills(int count);

double Coins();
double Gems();
bool IsPaused();

/// The first text on or below an object, as the player reads it.
std::string TextAt(const Stage& stage, std::string_view path);
void TapAt(TestGame& game, std::string_view path);
bool IsUp(const Stage& stage, std::string_view path);

/// Steps until an ad's card is up; false when none has come within `seconds`.
bool AdComes(TestGame& game, float seconds);

/// The button that is up for a placement, or null. Without a source, any will do.
game::RVButton* ShownOffer(std::string_view placement, std::string_view source = "");

}  // namespace support
