/*
 * Maps each saved struct to its JSON keys through ListFields overloads, which a writer and a
 * reader both call with themselves as `field`. Since `field` is generic, one list serves both
 * directions, and a member added here is both written and read back. Nested structs, maps and
 * pointers are reached when the visitor calls ListFields again for the member's own type.
 * Buildings take a longer path: AnyBuildingKind finds the concrete class, SavedTypeName gives the
 * name stored with it, and ListOwnFields adds what that class alone has.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Names.h"
#include "game/framework/save/GameState.h"

/// The keys of the saved text and their order, for its writer and its reader. `field(key, member)` takes a saved
/// member; `field.Derived(key, value)` a figure that is written for those who look at the text, and never read.

namespace game {

// The order here is the order of the text, but the reader looks each member up by its key, so
// moving a line changes only how the text looks. A changed key does matter: the old entry is then
// ignored and the member keeps its default.
void ListFields(GameState& state, auto& field) {
    field("GeneralState", state.GeneralState);
    field("MapSwitchState", state.MapSwitchState);
    field("TutorialState", state.TutorialState);
    field("InventoryState", state.InventoryState);
    field("SettingsState", state.SettingsState);
    field("StatisticState", state.StatisticState);
    field("BuildingsState", state.BuildingsState);
    field("PickUpItemsState", state.PickUpItemsState);
    field("PassiveIncomeState", state.PassiveIncomeState);
    field("MatchState", state.MatchState);
    field("QuestsState", state.QuestsState);
    field("MiningObjectsState", state.MiningObjectsState);
    field("ShopState", state.ShopState);
    field("GeneralBuffsState", state.GeneralBuffsState);
    field("ABState", state.ABState);
}

void ListFields(GeneralState& state, auto& field) {
    // SaveUpdater compares this number with its own after loading, so the key must stay readable
    // across versions. A text without it leaves the default in place.
    field("CurrentSaveVersion", state.CurrentSaveVersion);
    field("IsGDPRAccepted", state.IsGDPRAccepted);
    field("IsAdsDisabled", state.IsAdsDisabled);
    field("IsInterstitialAdsDisabled", state.IsInterstitialAdsDisabled);
    field("IsBannerAdsDisabled", state.IsBannerAdsDisabled);
    field("PlayerName", state.PlayerName);
    field("IsWasRateUs", state.IsWasRateUs);
}

void ListFields(MapSwitchState& state, auto& field) {
    field("CurrentScene", state.CurrentScene);
}

void ListFields(TutorialState& state, auto& field) {
    field("CompletedTutorialSequenceNames", state.CompletedTutorialSequenceNames);
}

void ListFields(InventoryState& state, auto& field) {
    // The lower-case first letter is part of the stored key. Lookup is case-sensitive, so a
    // respelled key would no longer find the items in older texts.
    field("inventoryItemDatas", state.inventoryItemDatas);
    field("WasGiveStartItems", state.WasGiveStartItems);
}

void ListFields(SettingsState& state, auto& field) {
    field("IsMusicActive", state.IsMusicActive);
    field("IsSoundActive", state.IsSoundActive);
}

void ListFields(StatisticState& state, auto& field) {
    field("TotalTimeInGameInSeconds", state.TotalTimeInGameInSeconds);
    field("InterstitialAdsCounter", state.InterstitialAdsCounter);
    field("RewardedAdsCounter", state.RewardedAdsCounter);
    field("LastInterstitialShowTime", state.LastInterstitialShowTime);
    field("LastRewardedShowTime", state.LastRewardedShowTime);
    field("AdsRewardedRevenue", state.AdsRewardedRevenue);
    field("AdsInterstitialRevenue", state.AdsInterstitialRevenue);
    field("AdsBannerRevenue", state.AdsBannerRevenue);
    field("CoinsCount", state.CoinsCount);
    field("GemsCount", state.GemsCount);
    field("GunShootCount", state.GunShootCount);
    field("SpawnCloneByTriggerCount", state.SpawnCloneByTriggerCount);
    // The map becomes a nested object whose keys are the map's own strings, so a new buff needs no
    // change here.
    field("BuffCounts", state.BuffCounts);
    field("InstallDate", state.InstallDate);
    field("LaunchCount", state.LaunchCount);
    field("IsSendRet1", state.IsSendRet1);
    // The reader evaluates this argument too and then drops it, so the getter must stay free of
    // side effects. Editing the figure in a text changes nothing, because the total is worked out
    // from the members above.
    field.Derived("GetTotalAdsRevenue", state.GetTotalAdsRevenue());
}

void ListFields(PickUpItemsState& state, auto& field) {
    field("PickUpItemStates", state.PickUpItemStates);
}

void ListFields(PickUpItemState& state, auto& field) {
    field("Id", state.Id);
    field("IsCollected", state.IsCollected);
}

void ListFields(PassiveIncomeState& state, auto& field) {
    field("PassiveIncomeStates", state.PassiveIncomeStates);
}

void ListFields(PassiveIncomeItemState& state, auto& field) {
    field("CurrentIncome", state.CurrentIncome);
}

void ListFields(MatchState& state, auto& field) {
    field("LastTime", state.LastTime);
    field("IsFinished", state.IsFinished);
    // The sides are stored by the names of their enumerators. Renaming a CloneSide value makes the
    // reader refuse every text that holds an entry for it under the old name.
    field("EnemyMatchStates", state.EnemyMatchStates);
    field("SideStatisticMatchStates", state.SideStatisticMatchStates);
    field("TimedBuildingsState", state.TimedBuildingsState);
    field("BuffsState", state.BuffsState);
}

void ListFields(EnemyMatchState& state, auto& field) {
    field("Name", state.Name);
    field("ArmorIndex", state.ArmorIndex);
    field("AvatarIconIndex", state.AvatarIconIndex);
    field("BrainState", state.BrainState);
}

void ListFields(EnemyBrainState& state, auto& field) {
    field("BuffAssetId", state.BuffAssetId);
    // A null pointer is written as null, and reading null leaves the pointer of the new state
    // empty, so having no buff survives the round trip.
    field("BuffState", state.BuffState);
}

void ListFields(SideStatisticMatchState& state, auto& field) {
    field("Kills", state.Kills);
    field("Deaths", state.Deaths);
}

void ListFields(QuestsState& state, auto& field) {
    field("CompletedQuests", state.CompletedQuests);
    // Between quests this is written as null. Otherwise the quest's fields follow as a nested
    // object, and the reader creates a new QuestState for them.
    field("CurrentQuest", state.CurrentQuest);
    field("MiniQuestIndex", state.MiniQuestIndex);
}

void ListFields(QuestState& state, auto& field) {
    field("Id", state.Id);
    field("CompletedMiniQuestCount", state.CompletedMiniQuestCount);
    field("CollectRewardMiniQuestCount", state.CollectRewardMiniQuestCount);
    field("MiniQuestProgressCount", state.MiniQuestProgressCount);
    field("BossHp", state.BossHp);
    field("BossCount", state.BossCount);
    field("MiningCount", state.MiningCount);
    field("IsCompleted", state.IsCompleted);
}

void ListFields(MiningObjectsState& state, auto& field) {
    // The text may repeat an entry; ReadSaveText removes the repeats once the whole state has been
    // read.
    field("CompletedMiningObjects", state.CompletedMiningObjects);
}

void ListFields(ShopState& state, auto& field) {
    field("ShopChestState", state.ShopChestState);
}

void ListFields(ShopChestState& state, auto& field) {
    field("LastOpenTime", state.LastOpenTime);
    field("CanOpenForAds", state.CanOpenForAds);
}

void ListFields(BuffsState& state, auto& field) {
    field("BuffStates", state.BuffStates);
}

void ListFields(BuffState& state, auto& field) {
    field("EndTime", state.EndTime);
    field("Value", state.Value);
}

void ListFields(ABState& state, auto& field) {
    field("KeywordABGroup", state.KeywordABGroup);
    field("KeywordADGroup", state.KeywordADGroup);
}

void ListFields(BuildingsState& state, auto& field) {
    field("BuildingPlaceStates", state.BuildingPlaceStates);
}

void ListFields(BuildingPlaceState& state, auto& field) {
    field("IsPreBuilt", state.IsPreBuilt);
    field("IsBuilt", state.IsBuilt);
    field("LeftBuildCount", state.LeftBuildCount);
}

// The fallback for kinds without members of their own. Overload resolution prefers an exact match
// to a conversion to the base, so a kind with its own overload never lands here. A new kind with
// saved members but no overload would compile and silently lose them.
void ListOwnFields(BuildingState& /*state*/, auto& /*field*/) {}

void ListOwnFields(CapsuleBuildingState& state, auto& field) {
    field("IsUnlocked", state.IsUnlocked);
}

void ListOwnFields(CloneBuffBuildingState& state, auto& field) {
    field("Locked", state.Locked);
}

void ListOwnFields(GunBuildingState& state, auto& field) {
    field("ReloadTime", state.ReloadTime);
}

void ListOwnFields(MiningObjectBuildingState& state, auto& field) {
    field("ReloadTime", state.ReloadTime);
    field("CurrentMiningObjectHp", state.CurrentMiningObjectHp);
}

// Serves BuildingState itself and every class derived from it. `Kind` must be the concrete class
// at compile time: called through a BuildingState reference, it would list only Id and
// BuildingPlaceState. That is why the writer and the reader first find the kind with
// AnyBuildingKind.
template <std::derived_from<BuildingState> Kind>
void ListFields(Kind& state, auto& field) {
    ListOwnFields(state, field);
    field("Id", state.Id);
    field("BuildingPlaceState", state.BuildingPlaceState);
    // The condition is settled at compile time, so GetIsUnlocked need not exist in the other
    // kinds.
    if constexpr (std::is_same_v<Kind, CapsuleBuildingState>) field.Derived("GetIsUnlocked", state.GetIsUnlocked());
}

/// Comes first in an object whose class is not the one its member declares.
inline constexpr std::string_view SavedTypeKey = "$type";

/// Stored texts hold these names, so the classes cannot be renamed without an update of the save.
template <class Kind>
std::string SavedTypeName() {
    // The reader compares this string as a whole, so the suffix counts as much as the class name:
    // a change to either makes stored buildings of that kind unreadable.
    return std::string(engine::QualifiedNameOf<Kind>()) + ", Copyhold";
}

/// Calls `visit` with a new state of each kind of building until it returns true. No other class can be named in a
/// text.
bool AnyBuildingKind(auto visit) {
    // The new states mainly carry a type to `visit`: the writer tries a dynamic_cast to it, while
    // the reader compares its name and fills the object it was given. The search stops at the
    // first true, so order would matter between two kinds if one derived from the other. A kind
    // missing from this list is written without a type name and only with the base fields, and a
    // text that names it is refused.
    return visit(BuffBuildingState()) || visit(CapsuleBuildingState()) || visit(CloneBuffBuildingState()) ||
           visit(DroneBuildingState()) || visit(EmptyBuildingState()) || visit(GunBuildingState()) ||
           visit(HealthRegenBuildingState()) || visit(HealZoneBuildingState()) || visit(MiningObjectBuildingState()) ||
           visit(MoveDoorsBuildingState()) || visit(RobotBuildingState()) || visit(SpawnCloneBuildingState()) ||
           visit(SpawnCloneByTriggerBuildingState());
}

}  // namespace game
