#include "game/match/quests/KillQuest.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/content/Mistakes.h"
#include "game/combat/damage/DamageManager.h"
#include "game/framework/conditions/QuestConditions.h"

namespace game {

namespace {

constexpr const char* KillTitle = "击杀\n";

/// Its own mini-quests cannot advance before the first kill.
bool WaitsForItsOwnQuest(const std::shared_ptr<ConditionData>& condition, const QuestAsset& quest) {
    const auto* miniQuests = dynamic_cast<const MiniQuestCompletedConditionData*>(condition.get());
    return miniQuests != nullptr && miniQuests->QuestAsset() == &quest && miniQuests->MiniQuestCompleteCount > 0;
}

/// Why a slot can never send a rival; empty when it can.
std::string WhyItSendsNone(const EnemySpawnHolderData& slot, const QuestAsset& quest) {
    if (slot.MaxCloneCount <= 0) return fmt::format("its MaxCloneCount is {}", slot.MaxCloneCount);
    if (slot.SpawnDatas.empty()) return "it has no SpawnDatas";
    if (WaitsForItsOwnQuest(slot.UnlockSpawnConditionData, quest) ||
        WaitsForItsOwnQuest(slot.SpawnDatas.front().UnlockConditionData, quest)) {
        return "it waits for this quest's own mini-quests";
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
        if (killSide == CloneSide::Player) AddProgress(1);
    });
}

}  // namespace game
