#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "game/economy/pickups/SpawnRewardsData.h"
#include "game/match/enemies/EnemySpawnerData.h"
#include "game/match/quests/MiniQuestData.h"
#include "game/match/quests/QuestType.h"
#include "game/services/offers/AdsBuffButtonDatas.h"

namespace engine {
class Sprite;
}

namespace game {

class Arena;

/// The goal of one match, with its arena, its enemy waves and what is on offer meanwhile.
class QuestAsset : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    virtual game::QuestType QuestType() const = 0;

    /// The arena of the quest's scene, for the content check; null when the scene has none.
    const Arena* FindArena() const;

    std::string Id;
    std::string ArenaSceneName;
    std::string FinishMatchText;
    const engine::Sprite* StartLevelIcon = nullptr;
    const engine::Sprite* EndLevelIcon = nullptr;
    std::string EndLevelIconText;
    std::vector<MiniQuestData> MiniQuestDatas;
    game::EnemySpawnerData EnemySpawnerData;
    std::optional<SpawnRewardsData> SpawnRewardsDatas;
    game::AdsBuffButtonDatas AdsBuffButtonDatas;
};

/// The campaign: all quests in the order they are played.
class QuestsAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Null when no quest has the id.
    const QuestAsset* Find(const std::string& id) const;

    std::vector<const QuestAsset*> QuestAssets;
};

}  // namespace game
