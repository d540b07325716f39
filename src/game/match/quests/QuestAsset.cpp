#include "game/match/quests/QuestAsset.h"

#include <algorithm>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"

namespace game {

void QuestAsset::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("ArenaSceneName", ArenaSceneName);
    fields.Optional("FinishMatchText", FinishMatchText);
    fields.Optional("StartLevelIcon", StartLevelIcon);
    fields.Optional("EndLevelIcon", EndLevelIcon);
    fields.Optional("EndLevelIconText", EndLevelIconText);
    fields.Optional("MiniQuestDatas", MiniQuestDatas);
    fields.Optional("EnemySpawnerData", EnemySpawnerData);
    fields.Optional("SpawnRewardsDatas", SpawnRewardsDatas);
    fields.Optional("AdsBuffButtonDatas", AdsBuffButtonDatas);
}

void QuestsAsset::Describe(engine::Fields& fields) {
    fields.Optional("QuestAssets", QuestAssets);
}

void QuestsAsset::Check(engine::Mistakes& mistakes) const {
    if (QuestAssets.empty()) mistakes.Add(Source(), "the campaign needs at least one quest");
}

const QuestAsset* QuestsAsset::Find(const std::string& id) const {
    const auto found = std::ranges::find(QuestAssets, id, &QuestAsset::Id);
    return found != QuestAssets.end() ? *found : nullptr;
}

}  // namespace game
