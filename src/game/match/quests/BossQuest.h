#pragma once

#include <vector>

#include "game/match/quests/BossQuestData.h"
#include "game/match/quests/Quest.h"
#include "game/match/quests/QuestAsset.h"

namespace game {

/// A quest to defeat a series of bosses.
class BossQuestAsset final : public QuestAsset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    game::QuestType QuestType() const override { return game::QuestType::Boss; }

    std::vector<BossQuestData> BossQuestDatas;  ///< In the order they are fought.
};

/// Counts dead bosses, and keeps the hit points of the living one in the saved state.
class BossQuest final : public Quest {
public:
    BossQuest(const BossQuestAsset& asset, std::shared_ptr<QuestState> state);

    /// Null once all bosses are dead.
    const BossQuestData* TryGetCurrentBossData() const;

    std::string GetMiniQuestProgressText() const override;

private:
    void ListenForProgress(engine::Subscriptions& subscriptions) override;
    float CurrentMiniQuestShare() const override;

    const BossQuestData* BossAt(int index) const;

    const BossQuestAsset& _bossQuestAsset;
};

}  // namespace game
