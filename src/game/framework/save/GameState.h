#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/framework/save/BuffState.h"
#include "game/framework/save/BuildingsState.h"
#include "game/framework/save/MatchState.h"
#include "game/framework/save/QuestState.h"
#include "game/framework/save/StatisticState.h"

namespace game {

/// Who the player is and what they have agreed to.
struct GeneralState : ISaveState {
    /// Has the current save version and the default name of the settings.
    GeneralState();

    int CurrentSaveVersion;
    bool IsGDPRAccepted = false;
    bool IsAdsDisabled = false;
    bool IsInterstitialAdsDisabled = false;
    bool IsBannerAdsDisabled = false;
    SavedString PlayerName;
    bool IsWasRateUs = false;
};

/// The map to load at the next start.
struct MapSwitchState : ISaveState {
    SavedString CurrentScene;
};

/// The tutorial sequences that need not be shown again.
struct TutorialState : ISaveState {
    bool IsCompleted(std::string_view sequenceName) const;

    SavedStrings CompletedTutorialSequenceNames;
};

/// The player's items by their ids.
struct InventoryState : ISaveState {
    engine::OrderedMap<std::string, double> inventoryItemDatas;
    bool WasGiveStartItems = false;
};

/// The audio switches.
struct SettingsState : ISaveState {
    bool IsMusicActive = true;
    bool IsSoundActive = true;
};

struct PickUpItemState : ISaveState {
    SavedString Id;
    bool IsCollected = false;
};

/// The pick-ups that can be collected only once, by their save ids.
struct PickUpItemsState : ISaveState {
    PickUpItemState& TryGetOrCreateNew(const std::string& id) {
        if (!PickUpItemStates.Contains(id)) PickUpItemStates[id].Id = id;
        return PickUpItemStates[id];
    }

    engine::OrderedMap<std::string, PickUpItemState> PickUpItemStates;
};

struct PassiveIncomeItemState : ISaveState {
    double CurrentIncome = 0;
};

/// What lies on the income piles.
struct PassiveIncomeState : ISaveState {
    PassiveIncomeItemState& TryGetOrCreateNew(const std::string& id) { return PassiveIncomeStates[id]; }

    engine::OrderedMap<std::string, PassiveIncomeItemState> PassiveIncomeStates;
};

/// The one-time mining objects that are mined out.
struct MiningObjectsState : ISaveState {
    bool IsCompleted(std::string_view guid) const;
    void Complete(std::string_view guid);

    SavedStrings CompletedMiningObjects;  ///< A set, in the order they were mined out.
};

/// The shop's free chest.
struct ShopChestState : ISaveState {
    std::int64_t LastOpenTime = 0;  ///< Unix seconds.
    bool CanOpenForAds = true;
};

struct ShopState : ISaveState {
    game::ShopChestState ShopChestState;
};

/// The letters of the test groups that this player was drawn into.
struct ABState : ISaveState {
    SavedString KeywordABGroup;
    SavedString KeywordADGroup;
};

/// All progress of the game. Nothing else is saved.
struct GameState : ISaveState {
    game::GeneralState GeneralState;
    game::MapSwitchState MapSwitchState;
    game::TutorialState TutorialState;
    game::InventoryState InventoryState;
    game::SettingsState SettingsState;
    game::StatisticState StatisticState;
    game::BuildingsState BuildingsState;
    game::PickUpItemsState PickUpItemsState;
    game::PassiveIncomeState PassiveIncomeState;
    game::MatchState MatchState;
    game::QuestsState QuestsState;
    game::MiningObjectsState MiningObjectsState;
    game::ShopState ShopState;
    BuffsState GeneralBuffsState;
    game::ABState ABState;
};

}  // namespace game
