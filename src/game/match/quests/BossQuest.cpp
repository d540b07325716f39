/*
 * Checks the content of a boss quest and tracks its progress while it runs. The quest takes its
 * news from BossController: a death raises BossCount and adds to the progress, and an update
 * refreshes BossHp. BossController in turn gets the next boss from TryGetCurrentBossData, which
 * goes by BossCount.
 */
#include "game/match/quests/BossQuest.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/framework/save/QuestState.h"
#include "game/match/quests/BossController.h"

namespace game {

namespace {

// The line break puts the progress text beneath the title.
constexpr const char* BossTitle = "击杀老大\n";

}  // namespace

void BossQuestAsset::Describe(engine::Fields& fields) {
    QuestAsset::Describe(fields);
    fields.Optional("BossQuestDatas", BossQuestDatas);
}

void BossQuestAsset::Check(engine::Mistakes& mistakes) const {
    QuestAsset::Check(mistakes);
    if (BossQuestDatas.size() != MiniQuestDatas.size()) {
        mistakes.Add(Source(), "a boss quest needs one boss for each mini-quest, but has {} for {}",
                     BossQuestDatas.size(), MiniQuestDatas.size());
    }
    // One death adds 1 to the progress, so a target of 1 uses up exactly one boss.
    if (std::ranges::any_of(MiniQuestDatas, [](const MiniQuestData& data) { return data.TargetCount != 1; })) {
        mistakes.Add(Source(), "every mini-quest of a boss quest needs a TargetCount of 1");
    }
    // A boss that starts without hit points counts as dead, so nothing aims at it and it never dies.
    for (const BossQuestData& boss : BossQuestDatas) mistakes.RequireAbove(boss.Where, "MaxHp", boss.MaxHp, 0.0f);
}

BossQuest::BossQuest(const BossQuestAsset& asset, std::shared_ptr<QuestState> state)
    : Quest(asset, std::move(state)), _bossQuestAsset(asset) {
    // Whatever the save says, every open mini-quest needs a boss that is still to be fought.
    const int openCount = GetMaxMiniQuestsCount() - _state->CompletedMiniQuestCount;
    // With 3 bosses, 3 mini-quests and 1 of them completed, 2 are open, so at most 1 boss may
    // count as dead and a saved count of 3 drops to 1. The max keeps the upper bound of the clamp
    // from falling below its lower one.
    const int mostKilled = std::max(static_cast<int>(asset.BossQuestDatas.size()) - openCount, 0);
    _state->BossCount = std::clamp(_state->BossCount, 0, mostKilled);
}

const BossQuestData* BossQuest::TryGetCurrentBossData() const {
    return BossAt(_state->BossCount);
}

std::string BossQuest::GetMiniQuestProgressText() const {
    return BossTitle + CurrentProgressText();
}

void BossQuest::ListenForProgress(engine::Subscriptions& subscriptions) {
    subscriptions += BossController::OnBossDie.Subscribe([this] {
        // Counted before AddProgress, so whatever that call sets off already finds the next boss
        // as the current one.
        ++_state->BossCount;
        AddProgress(1);
    });
    subscriptions += BossController::Instance().BossUpdated.Subscribe([this](float hp) {
        _state->BossHp = hp;
        RefreshProgress();
    });
}

float BossQuest::CurrentMiniQuestShare() const {
    const BossQuestData* boss = BossAt(GetCompletedMiniQuestCount());
    if (boss == nullptr) {
        engine::Log::Error("Not found boss with index = {}", GetCompletedMiniQuestCount());
        return 0;
    }
    // No hit points means that the boss has not appeared yet.
    return _state->BossHp > 0 ? (boss->MaxHp - _state->BossHp) / boss->MaxHp : 0;
}

const BossQuestData* BossQuest::BossAt(int index) const {
    const std::vector<BossQuestData>& bosses = _bossQuestAsset.BossQuestDatas;
    // Only the upper end is tested, so the index must not be negative; the constructor's clamp
    // sees to that for BossCount.
    return index < std::ssize(bosses) ? &bosses.at(index) : nullptr;
}

}  // namespace game
