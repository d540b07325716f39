/*
 * Picks the quest for a match, runs it and records its end. Init first pays what a finished quest
 * still owes, then resumes the saved quest or starts the next one of the campaign, and hands it to
 * the HUD before starting it. Completion comes back through the quest's event: its id is noted as
 * completed, the finish window is filled and the controller lets go of the quest. Which quests are
 * done is kept by id in the shared QuestsState.
 */
#include "game/match/quests/QuestsController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/combat/units/CloneFactory.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/quests/Quest.h"
#include "game/match/quests/QuestAsset.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/quests/FinishMatchUI.h"
#include "game/ui/quests/MiniQuestsProgressUI.h"
#include "game/ui/quests/QuestUI.h"

namespace game {

namespace {

/// The save may be older than the content, or damaged.
void FitToQuest(QuestState& state, const QuestAsset& asset) {
    const int count = static_cast<int>(asset.MiniQuestDatas.size());
    // These counts serve as indexes into the mini-quests, so they must fit the present content: 7
    // completed of 5 becomes 5, which ends the quest as soon as it starts.
    state.CompletedMiniQuestCount = std::clamp(state.CompletedMiniQuestCount, 0, count);
    state.CollectRewardMiniQuestCount = std::clamp(state.CollectRewardMiniQuestCount, 0, state.CompletedMiniQuestCount);

    // Only spending what was mined can put a quest in debt.
    if (asset.QuestType() != QuestType::Mining && state.MiniQuestProgressCount < 0) state.MiniQuestProgressCount = 0;
}

void PayUncollectedRewards(QuestState& state) {
    const QuestAsset* asset = QuestsController::GetLastCompletedQuestAsset();
    if (asset == nullptr) return;
    FitToQuest(state, *asset);
    RewardExtensions::GiveAllNotCollectedQuestRewards(state, asset->MiniQuestDatas);
}

/// Null when the saved state has no quest that can go on.
const QuestAsset* TryResume(const std::shared_ptr<QuestState>& state) {
    if (!state || state->IsCompleted) return nullptr;
    const std::string id = state->Id.value_or("");
    const QuestAsset* asset = Facade::GeneralQuestsAsset().Find(id);
    if (asset == nullptr) {
        engine::Log::Error("QuestsController: no quest has the saved id \"{}\"", id);
        return nullptr;
    }
    FitToQuest(*state, *asset);
    return asset;
}

}  // namespace

const QuestAsset* QuestsController::GetNextAsset() {
    const auto& assets = Facade::GeneralQuestsAsset().QuestAssets;
    for (const QuestAsset* asset : assets) {
        if (!Facade::State().QuestsState.IsCompleted(asset->Id)) return asset;
    }
    return assets.empty() ? nullptr : assets.back();
}

const QuestAsset* QuestsController::GetLastCompletedQuestAsset() {
    const auto& completed = Facade::State().QuestsState.CompletedQuests;
    if (completed.empty() || !completed.back()) return nullptr;
    return Facade::GeneralQuestsAsset().Find(*completed.back());
}

void QuestsController::Init() {
    std::shared_ptr<QuestState>& state = Facade::State().QuestsState.CurrentQuest;
    // Must come before the state is replaced below, because the uncollected rewards are counted in
    // the old one.
    if (state && state->IsCompleted) PayUncollectedRewards(*state);

    const QuestAsset* asset = TryResume(state);
    if (asset == nullptr) {
        asset = GetNextAsset();
        if (asset == nullptr) return engine::Log::Error("QuestsController: the campaign has no quests");
        // The variable is a reference, so this also replaces the current quest in the shared
        // state.
        state = std::make_shared<QuestState>(asset->Id);
    }

    _quest = CloneFactory::CreateQuest(asset, state);
    // Subscribed before Start, which can complete the quest at once and leave _quest null.
    _questCompleted = _quest->OnCompleted.Subscribe([this] { OnQuestCompleted(); });
    _quest->Prepare();
    // Between Prepare and Start, so the HUD finds the mini-quest already open and can hear what
    // Start raises.
    GameController::Instance().QuestUI().SetContent(_quest);
    _quest->Start();
}

const QuestAsset* QuestsController::TryGetCurrentQuestAsset() const {
    return _quest ? &_quest->Asset() : nullptr;
}

QuestType QuestsController::GetCurrentQuestType() const {
    return _quest ? _quest->Asset().QuestType() : QuestType::None;
}

void QuestsController::OnDestroy() {
    if (_quest) _quest->Clear();
}

void QuestsController::OnQuestCompleted() {
    QuestsState& state = Facade::State().QuestsState;
    const std::string& id = _quest->Asset().Id;
    const bool wasCompleted = state.IsCompleted(id);
    // The last quest is played again once all are done; its id is not added a second time.
    if (!wasCompleted) state.CompletedQuests.push_back(id);
    ProxyAnalytics::SendQuestCompleted(id, wasCompleted);

    QuestUI& hud = GameController::Instance().QuestUI();
    FinishMatchUI::Instance().SetContent(_quest, hud, hud.MiniQuestsProgressUI());
    CallAfter(Facade::Settings().FinishWindowDelay, [] { GameModeManager::StartMode(GameMode::Finish); });

    _questCompleted.End();
    // Comes last, since the calls above still need the quest. The Quest method that led here holds
    // its own pointer until it returns.
    _quest.reset();
}

}  // namespace game
