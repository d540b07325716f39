#include "game/match/quests/MiningQuest.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/QuestState.h"

namespace game {

namespace {

constexpr const char* MiningTitle = "资源\n";

}  // namespace

void MiningQuestAsset::Describe(engine::Fields& fields) {
    QuestAsset::Describe(fields);
    fields.Required("ItemAsset", ItemAsset);
}

MiningQuest::MiningQuest(const MiningQuestAsset& asset, std::shared_ptr<QuestState> state)
    : Quest(asset, std::move(state)), _miningQuestAsset(asset) {}

std::string MiningQuest::GetMiniQuestProgressText() const {
    return MiningTitle + CurrentProgressText() + _miningQuestAsset.ItemAsset->GetIconString();
}

void MiningQuest::ListenForProgress(engine::Subscriptions& subscriptions) {
    subscriptions += InventoryManager::OnInventoryChanged.Subscribe([this](const std::string& itemId, double delta) {
        if (itemId != _miningQuestAsset.ItemAsset->Id) return;
        // The progress first; the mined count is added before the change is reported.
        AddProgress(delta, [this, delta] {
            _state->MiningCount = ConvertUtil::SaturatingAdd(_state->MiningCount, ConvertUtil::Saturate<int>(delta));
        });
    });
}

}  // namespace game
