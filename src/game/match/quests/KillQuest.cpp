#include "game/match/quests/KillQuest.h"

#include <utility>

#include "game/combat/damage/DamageManager.h"

namespace game {

namespace {

constexpr const char* KillTitle = "击杀\n";

}  // namespace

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
