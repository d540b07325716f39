#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "engine/content/Resources.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "support/game/TestGame.h"

namespace game {

using support::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline const ItemAsset* Item(const std::string& id) {
    return engine::Resources::Load<ItemAsset>("ItemAssets/" + id);
}

inline double Held(const std::string& id) {
    return InventoryManager::GetItemCount(id);
}

inline void Hold(const std::string& id, double count) {
    InventoryManager::AddToItem(id, count - Held(id));
}

/// The YAML of an amount of items.
inline std::string Items(std::string_view id, double count) {
    return fmt::format("{{ItemAsset: ItemAssets/{}, Count: {}}}", id, count);
}

/// The YAML of a reward of coins.
inline std::string CoinReward(double count) {
    return "{kind: GiveItemsRewardData, _giveItems: [" + Items("Coin", count) + "]}";
}

/// Has the bed's quest count coins. Each 10 of the first 20 complete a mini-quest, and so cause a save.
inline support::GameSetup SavingOnCoins(support::GameSetup setup) {
    setup.content["QuestAssets/Test"] = R"({kind: MiningQuestAsset, Id: Test, ArenaSceneName: TestArena,
        ItemAsset: ItemAssets/Coin, MiniQuestDatas: [{TargetCount: 10}, {TargetCount: 10}, {TargetCount: 1000000}]})";
    return setup;
}

/// A list of one object, "Test/Pile" at (10, 0, 0): the pile of coins, whose heap "Heap" is also its zone.
inline constexpr const char* CoinPile = R"(
- name: Pile
  template: Templates/Buildings/Pile
  position: [10, 0, 0]
  PassiveIncomeController:
    _passiveIncomeDatas:
      - {ItemAsset: ItemAssets/Coin, PlayerChecker: Heap, HideObjects: [Heap], Text: Tray/Rate/Text, MaxInfoObject: Full}
)";

/// The YAML of a condition that holds from the moment the test calls `Flip` with the same name.
inline std::string Flipped(std::string_view name) {
    return fmt::format("{{kind: TutorialSequenceCompletedConditionData, _tutorialSequenceName: {}}}", name);
}

inline void Flip(const std::string& name) {
    Facade::State().TutorialState.CompletedTutorialSequenceNames.push_back(name);
    ConditionManager::UpdateCondition();
}

inline bool IsShown(const TestGame& game, std::string_view path) {
    return game.At(path).IsActive();
}

inline const std::string& TextAt(const TestGame& game, std::string_view path) {
    return game.Get<engine::Text>(path).GetText();
}

inline void StandAt(TestGame& game, std::string_view path) {
    game.MoveHero(game.At(path).GetTransform().Position());
}

inline void StepAway(TestGame& game) {
    game.MoveHero({-20, 0, -25});
}

inline void HeroHits(const TestGame& game, const MiningObject& node, float damage) {
    DamageManager::Damage(game.Hero().Data().get(), *node.Data(), damage, {}, false);
}

}  // namespace game
