#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/pickups/PickUpItemData.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

class PickUpCollector;
class PickUpItemMovement;

/// A reward lying in the world. After a short delay it flies into a collector that touches it.
class AbstractPickUpItem final : public engine::Component {
public:
    /// Raised before the item is destroyed, collected or not.
    engine::Event<AbstractPickUpItem&> OnRemoved;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Only the first call counts.
    void TryInit(std::shared_ptr<RewardData> rewardData);

    /// The first collector keeps the item until it lets go, which it cannot once the item flies.
    void SetCollector(PickUpCollector& collector);
    void ClearCollector(PickUpCollector& collector);

    void Destroy();

    PickUpItemMovement& Movement() const { return *_pickUpItemMovement; }

    /// It is on its way to its collector.
    bool AlwaysPickUp() const { return _isDuringPickUp; }

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    void TryStartPickUp();
    void EndPickUp();

    PickUpItemData _data;
    engine::Ref<PickUpItemMovement> _pickUpItemMovement;
    std::vector<engine::Ref<engine::Object>> _hideDuringMovementObjects;
    engine::Ref<PickUpCollector> _collector;
    bool _isDuringPickUp = false;
    bool _isInit = false;
    bool _isDelayEnded = false;
    std::shared_ptr<RewardData> _rewardData;
    WaitTimeLogic _delayLogic;
};

}  // namespace game
