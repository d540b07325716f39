/*
 * Drives a quest's progress from inventory changes of a single item. Prepare, in the base class,
 * calls ListenForProgress while mini-quests remain; a matching change then goes through
 * AddProgress, which also lets the quest keep its own mined count. The asset half reads the item
 * and checks that the arena can supply it.
 */
#include "game/match/quests/MiningQuest.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/mining/MiningController.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/QuestState.h"
#include "game/match/modes/Arena.h"

namespace game {

namespace {

// Ends in a line break, so the count and the item's icon stand on the line below.
constexpr const char* MiningTitle = "资源\n";

}  // namespace

void MiningQuestAsset::Describe(engine::Fields& fields) {
    QuestAsset::Describe(fields);
    fields.Required("ItemAsset", ItemAsset);
}

// Its item must be mined: the quest has no other source of its own to count on.
void MiningQuestAsset::Check(engine::Mistakes& mistakes) const {
    QuestAsset::Check(mistakes);
    const Arena* arena = FindArena();
    // A missing arena is already reported by the base check, and without an item there is nothing
    // to look up.
    if (arena == nullptr || ItemAsset == nullptr || arena->MiningController().CanPay(*ItemAsset)) return;
    mistakes.Add(Source(), "no node that the arena {} brings into play pays {}", ArenaSceneName, ItemAsset->Id);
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
            // Negative changes are counted as well, so spending 3 lowers this by 3.
            _state->MiningCount = ConvertUtil::SaturatingAdd(_state->MiningCount, ConvertUtil::Saturate<int>(delta));
        });
    });
}

}  // namespace game
