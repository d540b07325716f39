/*
 * Ties a placed item to a life time and reports once its stay is over. The end comes either from
 * the item, whose removal leads to End, or from DoUpdate, which destroys the item when the wait
 * runs out or a subclass asks for it. Both paths stop listening before they raise OnEnd.
 */
#include "game/economy/pickups/SpawnRewardHolder.h"

#include <utility>

#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/match/buffs/BuffController.h"

namespace game {

SpawnRewardHolder::SpawnRewardHolder(AbstractPickUpItem& item, std::shared_ptr<game::RewardData> reward,
                                     engine::Transform& point, float lifeTime)
    : _pickUpItem(item),
      _rewardData(std::move(reward)),
      _point(point),
      _itemRemoved(item.OnRemoved.Subscribe([this](AbstractPickUpItem&) { End(); })) {
    _waitTimeLogic.SetMaxWaitTime(lifeTime);
    _waitTimeLogic.Start();
}

void SpawnRewardHolder::DoUpdate(float deltaTime) {
    if (!_pickUpItem || NeedEnd()) return ForceEnd();
    if (_pickUpItem->AlwaysPickUp()) _waitTimeLogic.Clear();
    _waitTimeLogic.TryUpdateWait(deltaTime, [this] { ForceEnd(); });
}

void SpawnRewardHolder::End() {
    Clear();
    OnEnd.Raise(*this);
}

void SpawnRewardHolder::ForceEnd() {
    // Unsubscribing must come before Destroy: otherwise the item's removal could call End and
    // raise OnEnd a second time.
    Clear();
    if (_pickUpItem) _pickUpItem->Destroy();
    OnEnd.Raise(*this);
}

ItemsSpawnRewardHolder::ItemsSpawnRewardHolder(AbstractPickUpItem& item,
                                               const std::shared_ptr<GiveItemsRewardData>& reward,
                                               engine::Transform& point, float lifeTime)
    : SpawnRewardHolder(item, reward, point, lifeTime) {}

BuffSpawnRewardHolder::BuffSpawnRewardHolder(AbstractPickUpItem& item,
                                             const std::shared_ptr<GiveBuffRewardData>& reward,
                                             engine::Transform& point, float lifeTime)
    : SpawnRewardHolder(item, reward, point, lifeTime) {
    // Any added buff triggers the check, not just this one, since it may change what the hero can
    // take. The handler only sets a flag; the next DoUpdate reads it through NeedEnd and removes
    // the item.
    _buffAdded = BuffController::Instance().OnBuffAdded.Subscribe([this, own = reward->BuffAsset()](const BuffAsset&) {
        _needEnd = !BuffController::Instance().CanAddBuff(*own);
    });
}

void BuffSpawnRewardHolder::Clear() {
    SpawnRewardHolder::Clear();
    _buffAdded.End();
}

}  // namespace game
