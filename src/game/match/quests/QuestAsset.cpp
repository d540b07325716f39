/*
 * Reads quests and the campaign list from content and checks what the match code takes for
 * granted. The checks add to a list of mistakes and mostly go on, so one pass can report several.
 * A quest is known by its id in the save and in lookups, so the campaign must hold each id only
 * once.
 */
#include "game/match/quests/QuestAsset.h"

#include <algorithm>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "game/match/modes/Arena.h"

namespace game {

void QuestAsset::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("ArenaSceneName", ArenaSceneName);
    fields.Optional("FinishMatchText", FinishMatchText);
    fields.Optional("StartLevelIcon", StartLevelIcon);
    fields.Optional("EndLevelIcon", EndLevelIcon);
    fields.Optional("EndLevelIconText", EndLevelIconText);
    // Optional to read, yet Check reports a quest whose list stays empty.
    fields.Optional("MiniQuestDatas", MiniQuestDatas);
    fields.Optional("EnemySpawnerData", EnemySpawnerData);
    fields.Optional("SpawnRewardsDatas", SpawnRewardsDatas);
    fields.Optional("AdsBuffButtonDatas", AdsBuffButtonDatas);
}

void QuestAsset::Check(engine::Mistakes& mistakes) const {
    if (FindArena() == nullptr) mistakes.Add(Source(), "there is no scene \"{}\" with an Arena", ArenaSceneName);
    // A quest without mini-quests ends as it starts, and its arena's spawners then find no quest.
    if (MiniQuestDatas.empty()) mistakes.Add(Source(), "a quest needs at least one mini-quest");
    // A rival that starts without hit points counts as dead, so nothing aims at it and it never dies.
    for (const EnemySpawnHolderData& slot : EnemySpawnerData.SpawnHolderDatas) {
        for (const EnemySpawnData& wave : slot.SpawnDatas) mistakes.RequireAbove(wave.Where, "NewHp", wave.NewHp, 0.0f);
    }
}

const Arena* QuestAsset::FindArena() const {
    const engine::Object* scene = engine::Resources::LoadScene(ArenaSceneName);
    // A missing scene and a scene without an Arena give the same null, which Check reports as one
    // mistake.
    return scene != nullptr ? scene->FindInChildren<Arena>() : nullptr;
}

void QuestsAsset::Describe(engine::Fields& fields) {
    fields.Optional("QuestAssets", QuestAssets);
}

void QuestsAsset::Check(engine::Mistakes& mistakes) const {
    // Stops here, because the id comparisons below read through every pointer.
    if (std::ranges::count(QuestAssets, nullptr) > 0)
        return mistakes.Add(Source(), "a quest of the campaign is missing");
    if (QuestAssets.empty()) mistakes.Add(Source(), "the campaign needs at least one quest");
    for (const QuestAsset* quest : QuestAssets) {
        // The count includes the quest itself, so 1 means unique. For the ids a, b, a, both quests
        // named a are reported.
        if (std::ranges::count(QuestAssets, quest->Id, &QuestAsset::Id) == 1) continue;
        mistakes.Add(quest->Source(), "the campaign has another quest with the id \"{}\"", quest->Id);
    }
}

const QuestAsset* QuestsAsset::Find(const std::string& id) const {
    // The projection reads through the pointers, so no entry may be null; the first match wins.
    const auto found = std::ranges::find(QuestAssets, id, &QuestAsset::Id);
    return found != QuestAssets.end() ? *found : nullptr;
}

}  // namespace game
