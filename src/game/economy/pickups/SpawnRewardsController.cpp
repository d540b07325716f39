/*
 * Fills free points with weighted random bonuses while the quest's condition is ready. Init takes
 * the settings and places the points; without either, the frame update does nothing. Each frame
 * first updates the holders, which may free room, and then advances the spawn delay. A new bonus
 * gets a holder, and that holder's OnEnd removes it from the list, which frees both its point and
 * its reward for another draw.
 */
#include "game/economy/pickups/SpawnRewardsController.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/SpawnRewardHolder.h"
#include "game/economy/pickups/SpawnRewardPoints.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"

namespace game {

namespace {

/// A buff is offered only while the hero could take it.
bool CanBeTaken(const std::shared_ptr<RewardData>& reward) {
    // Rewards that are not buffs pass at once; a buff reward without an asset is refused before
    // the asset is dereferenced.
    const auto buffReward = std::dynamic_pointer_cast<GiveBuffRewardData>(reward);
    if (!buffReward) return true;
    return buffReward->BuffAsset() != nullptr && BuffController::Instance().CanAddBuff(*buffReward->BuffAsset());
}

}  // namespace

void SpawnRewardsController::Describe(engine::Fields& fields) {
    fields.Optional("_rewardsDatas", _rewardsDatas);
}

void SpawnRewardsController::Init() {
    TryFindDatas();
    if (!_rewardsDatas) return;

    _activateConditionSubscriber.Init(_rewardsDatas->ActivateCondition, nullptr, nullptr, nullptr, true);
    if (const auto points = _rewardsDatas->SpawnRewardPointsPrefab) {
        _rewardPoints = points.Place({.parent = GetTransform()});
    }
}

// Without a current quest, the settings already held stay as they are.
void SpawnRewardsController::TryFindDatas() {
    if (const QuestAsset* quest = QuestsController::Instance().TryGetCurrentQuestAsset()) {
        _rewardsDatas = quest->SpawnRewardsDatas;
    }
}

void SpawnRewardsController::OnFrame(float deltaTime) {
    if (!_rewardsDatas || !_rewardPoints || !_activateConditionSubscriber.IsReady()) return;

    UpdateHolders(deltaTime);
    // Leaving here also holds the spawn delay still, so it advances only while there is room for
    // another bonus.
    if (IsFull()) return;

    if (!_trySpawnWaitTimeLogic.IsWait()) {
        _trySpawnWaitTimeLogic.SetMaxWaitTime(_rewardsDatas->DelayTrySpawnReward);
        _trySpawnWaitTimeLogic.Start();
    }
    _trySpawnWaitTimeLogic.TryUpdateWait(deltaTime, [this] {
        // A failed try uses up its turn as well. The limit is checked before each try: with a
        // maximum of 2, one bonus lying and 3 tries allowed, one success ends the loop.
        for (int tries = 0; tries < _rewardsDatas->CountSpawnRewardsAtTime && !IsFull(); ++tries) TrySpawnReward();
    });
}

bool SpawnRewardsController::IsFull() const {
    // The comparison respects the sign, so a maximum of -1 counts as full even with no holders,
    // instead of turning into a huge unsigned number.
    return std::cmp_greater_equal(_holders.size(), _rewardsDatas->MaxCountSpawnRewards);
}

void SpawnRewardsController::UpdateHolders(float deltaTime) {
    // A holder that ends leaves the list in the middle of its update.
    std::vector<std::shared_ptr<SpawnRewardHolder>> holders;
    // The copied pointers keep such a holder alive until its DoUpdate has returned, even though
    // the list has dropped it.
    for (const Placed& placed : _holders) holders.push_back(placed.holder);
    for (const auto& holder : holders) holder->DoUpdate(deltaTime);
}

void SpawnRewardsController::TrySpawnReward() {
    // The point and the reward are both settled before anything is placed, so a draw without
    // either leaves the map unchanged.
    const engine::Ref<engine::Transform> point = PickFreePoint();
    if (!point) return;
    const SpawnRewardData* entry = PickReward();
    if (entry == nullptr) return;
    if (!entry->PickUpItemPrefab) return engine::Log::Error("SpawnRewardsController: PickUpItemPrefab is null");

    AbstractPickUpItem& item = entry->PickUpItemPrefab.Place({.parent = point});
    item.TryInit(entry->RewardData);

    const float lifeTime = _rewardsDatas->LifeTimeReward;
    if (const auto buff = std::dynamic_pointer_cast<GiveBuffRewardData>(entry->RewardData)) {
        Track(std::make_shared<BuffSpawnRewardHolder>(item, buff, *point, lifeTime));
    } else if (const auto items = RewardExtensions::TryGetGiveItemsRewardData(entry->RewardData)) {
        Track(std::make_shared<ItemsSpawnRewardHolder>(item, items, *point, lifeTime));
    }
}

engine::Ref<engine::Transform> SpawnRewardsController::PickFreePoint() const {
    std::vector<engine::Ref<engine::Transform>> points = _rewardPoints->Points();
    for (const Placed& placed : _holders) std::erase(points, placed.holder->Point());
    return points.empty() ? nullptr : Helper::Random(points);
}

// The result points into the quest settings, so it must not be kept after those are replaced.
// Rewards are compared by identity, not content: entries that share one reward object block each
// other while it lies on the map.
const SpawnRewardData* SpawnRewardsController::PickReward() const {
    std::vector<const SpawnRewardData*> candidates;
    for (const SpawnRewardData& entry : _rewardsDatas->RewardDatas) {
        const bool isLying = std::ranges::any_of(
            _holders, [&](const Placed& placed) { return placed.holder->RewardData() == entry.RewardData; });
        if (CanBeTaken(entry.RewardData) && !isLying) candidates.push_back(&entry);
    }
    return Helper::GetRandomByWeight(candidates);
}

void SpawnRewardsController::Track(std::shared_ptr<SpawnRewardHolder> holder) {
    // Subscribing has to precede the move below, which empties the pointer. The subscription is
    // stored beside its holder so that both leave the list together.
    engine::Subscription ended = holder->OnEnd.Subscribe([this](const SpawnRewardHolder& gone) {
        std::erase_if(_holders, [&](const Placed& placed) { return placed.holder.get() == &gone; });
    });
    _holders.push_back({std::move(holder), std::move(ended)});
}

}  // namespace game
