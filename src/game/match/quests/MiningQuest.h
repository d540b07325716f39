#pragma once

#include "game/match/quests/Quest.h"
#include "game/match/quests/QuestAsset.h"

namespace game {

class ItemAsset;

/// A quest to gather one kind of item.
class MiningQuestAsset final : public QuestAsset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    game::QuestType QuestType() const override { return game::QuestType::Mining; }

    const game::ItemAsset* ItemAsset = nullptr;
};

/// Counts every change of the item in the inventory, so spending it sets the quest back.
class MiningQuest final : public Quest {
public:
    MiningQuest(const MiningQuestAsset& asset, std::shared_ptr<QuestState> state);

    std::string GetMiniQuestProgressText() const override;

private:
    void ListenForProgress(engine::Subscriptions& subscriptions) override;

    const MiningQuestAsset& _miningQuestAsset;
};

}  // namespace game
