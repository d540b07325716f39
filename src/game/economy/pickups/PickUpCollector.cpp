/*
 * Connects overlaps with pick-up items to the giving of rewards. An overlap offers this collector
 * to the item, which decides when to fly and calls Collect on arrival. Collect gives the reward
 * and puts its items on the counter; the effect is separate, played through ShowCollectEffect.
 */
#include "game/economy/pickups/PickUpCollector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/CloneFactory.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/core/EffectController.h"
#include "game/ui/floating/ResourceCounter.h"

namespace game {

void PickUpCollector::Describe(engine::Fields& fields) {
    fields.Required("_pickUpPoint", _pickUpPoint);
    fields.Required("_resourceCounterPoint", _resourceCounterPoint);
    fields.Optional("_collectEffectData", _collectEffectData);
}

void PickUpCollector::Collect(const std::shared_ptr<RewardData>& reward, bool clear) {
    RewardManager::TryGiveReward(reward, ContextRewardData{.Collector = *this});
    // Rewards without items are given all the same, but leave the counter untouched.
    if (const auto items = RewardExtensions::TryGetGiveItemsRewardData(reward)) UpdateView(items->GiveItems(), clear);
}

void PickUpCollector::UpdateView(const std::vector<ItemInstance>& items, bool clear) {
    // The counter is made in OnCreate; a reward that comes without one is still given, just not
    // shown.
    if (!_resourceCounter) return;
    for (const ItemInstance& item : items) _resourceCounter->UpdateCounter(item, clear);
}

void PickUpCollector::ShowCollectEffect() const {
    // The effect is optional, so data that does not validate simply spawns nothing.
    if (_collectEffectData.Validate(false)) EffectController::Instance().Spawn(_collectEffectData);
}

void PickUpCollector::OnCreate() {
    _resourceCounter = CloneFactory::CreateResourceCounter(*_resourceCounterPoint);
}

void PickUpCollector::OnOverlapBegin(engine::Collider& other) {
    // Colliders whose owner is no pick-up item are ignored.
    if (auto* item = other.Owner().Find<AbstractPickUpItem>()) item->SetCollector(*this);
}

void PickUpCollector::OnOverlapEnd(engine::Collider& other) {
    if (auto* item = other.Owner().Find<AbstractPickUpItem>()) item->ClearCollector(*this);
}

}  // namespace game
