#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/economy/items/ItemInstance.h"

namespace game {

class ResourceCounter;
class RewardData;

/// Draws in the pick-up items it touches, and shows the effect and the counter of every reward its owner gets.
class PickUpCollector final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Collect(const std::shared_ptr<RewardData>& reward, bool clear);

    /// Shows the items on the floating counter: in place of what it shows when `clear` is set, else on top of it.
    void UpdateView(const std::vector<ItemInstance>& items, bool clear);
    void ShowCollectEffect() const;

    engine::Transform& PickUpPoint() const { return *_pickUpPoint; }

private:
    void OnCreate() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    engine::Ref<engine::Transform> _pickUpPoint;
    engine::Ref<engine::Transform> _resourceCounterPoint;
    CustomEffectData _collectEffectData;
    engine::Ref<ResourceCounter> _resourceCounter;
};

}  // namespace game
