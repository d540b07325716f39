/*
 * Counts kills for a quest, and checks its content for an arena that could never supply one. While
 * the quest runs, each kill by the player's side that DamageManager reports adds one to the
 * progress. The check asks every spawn slot for a reason why it sends nobody, and complains only
 * if all of them have one.
 */
#include "game/match/quests/KillQuest.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/content/Mistakes.h"
#include "game/combat/damage/DamageManager.h"
#include "game/framework/conditions/QuestConditions.h"
#include "game/framework/core/AssetsManager.h"

namespace game {

namespace {

constexpr const char* KillTitle = "击杀\n";

/// Whether `other` is this quest or one that the campaign plays after it.
bool ComesNoEarlier(const QuestAsset* other, const QuestAsset& quest) {
    // Tested first, so that a quest counts as no earlier than itself even when there is no
    // campaign.
    if (other == &quest) return true;
    const QuestsAsset* campaign = AssetsManager::QuestsAsset();
    if (campaign == nullptr || other == nullptr) return false;
    const auto& quests = campaign->QuestAssets;
    const auto at = [&quests](const QuestAsset* each) { return std::ranges::find(quests, each); };
    // Both must be in the list, since a missing quest would get the position end() and pass for a
    // late one. With this quest at index 1, a quest at index 2 gives true and one at index 0 gives
    // false.
    return at(&quest) != quests.end() && at(other) != quests.end() && at(other) >= at(&quest);
}

/// Neither this quest nor a later one can advance before the first kill.
bool WaitsForTheFirstKill(const std::shared_ptr<ConditionData>& condition, const QuestAsset& quest) {
    if (const auto* miniQuests = dynamic_cast<const MiniQuestCompletedConditionData*>(condition.get())) {
        // A count of 0 asks for no progress, so it is not taken as waiting. A count of 1 on this
        // very quest is, because its first mini-quest cannot be completed without a kill.
        return miniQuests->MiniQuestCompleteCount > 0 && ComesNoEarlier(miniQuests->QuestAsset(), quest);
    }
    // A null condition, or one of another type, fails both casts and counts as no obstacle.
    const auto* completed = dynamic_cast<const QuestCompletedConditionData*>(condition.get());
    return completed != nullptr && ComesNoEarlier(completed->QuestAsset(), quest);
}

/// Why a slot can never send a rival; empty when it can.
std::string WhyItSendsNone(const EnemySpawnHolderData& slot, const QuestAsset& quest) {
    if (slot.MaxCloneCount <= 0) return fmt::format("its MaxCloneCount is {}", slot.MaxCloneCount);
    // Has to come before the next test, which calls front() on this list.
    if (slot.SpawnDatas.empty()) return "it has no SpawnDatas";
    if (WaitsForTheFirstKill(slot.UnlockSpawnConditionData, quest) ||
        WaitsForTheFirstKill(slot.SpawnDatas.front().UnlockConditionData, quest)) {
        return "it waits for this quest or a later one to advance, which needs a kill first";
    }
    return {};
}

}  // namespace

// Kills come only from rivals that the arena's spawners send.
void KillQuestAsset::Check(engine::Mistakes& mistakes) const {
    QuestAsset::Check(mistakes);
    const auto& slots = EnemySpawnerData.SpawnHolderDatas;
    if (slots.empty()) return mistakes.Add(Source(), "a kill quest needs a spawn slot in EnemySpawnerData");
    const auto sends = [this](const EnemySpawnHolderData& slot) { return WhyItSendsNone(slot, *this).empty(); };
    if (std::ranges::any_of(slots, sends)) return;
    // Reached only when no slot can send anybody; each is then reported at its own place in the
    // content with its own reason.
    for (const EnemySpawnHolderData& slot : slots) {
        mistakes.Add(slot.Where, "no spawn slot of this kill quest can send a rival: {}", WhyItSendsNone(slot, *this));
    }
}

KillQuest::KillQuest(const KillQuestAsset& asset, std::shared_ptr<QuestState> state) : Quest(asset, std::move(state)) {}

std::string KillQuest::GetMiniQuestProgressText() const {
    return KillTitle + CurrentProgressText();
}

void KillQuest::ListenForProgress(engine::Subscriptions& subscriptions) {
    subscriptions += DamageManager::OnKill.Subscribe([this](CloneSide killSide, CloneSide /*dieSide*/) {
        // Kills by the other side arrive through the same event and are passed over.
        if (killSide == CloneSide::Player) AddProgress(1);
    });
}

}  // namespace game
