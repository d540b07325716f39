#pragma once

#include "game/match/quests/Quest.h"
#include "game/match/quests/QuestAsset.h"

namespace game {

/// A quest to defeat rival clones.
class KillQuestAsset final : public QuestAsset {
public:
    void Check(engine::Mistakes& mistakes) const override;

    game::QuestType QuestType() const override { return game::QuestType::Kill; }
};

/// Counts every kill by the player's side.
class KillQuest final : public Quest {
public:
    KillQuest(const KillQuestAsset& asset, std::shared_ptr<QuestState> state);

    std::string GetMiniQuestProgressText() const override;

private:
    void ListenForProgress(engine::Subscriptions& subscriptions) override;
};

}  // namespace game
