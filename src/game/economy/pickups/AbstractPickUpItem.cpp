/*
 * Takes a pick-up from its placing to its collection. TryInit stores the reward and starts the
 * delay; the flight begins once the delay is over and a collector is held, and its end gives the
 * reward and destroys the item. Saved items record their collection under SaveId and remove
 * themselves when set up again.
 */
#include "game/economy/pickups/AbstractPickUpItem.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/TransformExtensions.h"
#include "game/framework/save/GameState.h"

namespace game {

namespace {

PickUpItemState& SavedStateOf(const PickUpItemData& data) {
    return Facade::State().PickUpItemsState.TryGetOrCreateNew(data.SaveId);
}

}  // namespace

void AbstractPickUpItem::Describe(engine::Fields& fields) {
    fields.Optional("_data", _data);
    fields.Required("_pickUpItemMovement", _pickUpItemMovement);
    fields.Optional("_hideDuringMovementObjects", _hideDuringMovementObjects);
}

void AbstractPickUpItem::Check(engine::Mistakes& mistakes) const {
    if (!_data.IsNeedSave) return;
    if (_data.SaveId.empty()) return mistakes.Add(Source(), "{} is saved, so it needs a SaveId", Owner().Name());

    for (const AbstractPickUpItem* earlier :
         TransformExtensions::Top(Owner()).FindAllInChildren<AbstractPickUpItem>()) {
        // Only items found before this one are compared, so a pair with the same id is reported
        // once, by the later of the two.
        if (earlier == this) return;
        if (earlier->_data.IsNeedSave && earlier->_data.SaveId == _data.SaveId) {
            return mistakes.Add(Source(), "{} has the same SaveId as {}", Owner().Name(), earlier->Owner().Name());
        }
    }
}

void AbstractPickUpItem::TryInit(std::shared_ptr<RewardData> rewardData) {
    if (_isInit) return;

    _rewardData = std::move(rewardData);
    _delayLogic.SetMaxWaitTime(_data.PickUpDelay);
    _delayLogic.Start();
    // The item is still marked as set up after this; TryStartPickUp refuses it because it is being
    // destroyed.
    if (_data.IsNeedSave && SavedStateOf(_data).IsCollected) Destroy();
    _isInit = true;
}

void AbstractPickUpItem::SetCollector(PickUpCollector& collector) {
    if (_collector) return;
    _collector = collector;
    TryStartPickUp();
}

void AbstractPickUpItem::ClearCollector(PickUpCollector& collector) {
    // Another collector moving away must not release an item that the first one holds.
    if (!_isDuringPickUp && _collector.Get() == &collector) _collector = nullptr;
}

void AbstractPickUpItem::Destroy() {
    OnRemoved.Raise(*this);
    Owner().Destroy();
}

void AbstractPickUpItem::OnCreate() {
    // Other items wait for whoever places them to call TryInit with a reward.
    if (_data.IsInitManually) TryInit(_data.RewardData);
}

void AbstractPickUpItem::OnFrame(float deltaTime) {
    _delayLogic.TryUpdateWait(deltaTime, [this] {
        _isDelayEnded = true;
        // A collector may have touched the item during the delay, and its overlap will not begin
        // again by itself.
        TryStartPickUp();
    });
}

void AbstractPickUpItem::TryStartPickUp() {
    // Called from both sides, and the later one succeeds: touched at 0.3 s with a PickUpDelay of
    // 1, the item stays put, then flies when the delay ends.
    if (!_isInit || _isDuringPickUp || !_isDelayEnded || !_collector || Owner().IsBeingDestroyed()) return;

    // Set before the flight, since from here on ClearCollector leaves _collector alone, and
    // EndPickUp needs it.
    _isDuringPickUp = true;
    Movement().MoveToCollector(_collector->PickUpPoint().Position(), [this] { EndPickUp(); });
    for (const auto& object : _hideDuringMovementObjects) object->SetActive(false);
}

void AbstractPickUpItem::EndPickUp() {
    // Marked first, since the reward may cause a save.
    if (_data.IsNeedSave) SavedStateOf(_data).IsCollected = true;
    _collector->Collect(_rewardData, true);
    Destroy();
}

}  // namespace game
