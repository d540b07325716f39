#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace engine {
class Transform;
}

namespace game {

class AbstractPickUpItem;
class GiveBuffRewardData;
class GiveItemsRewardData;
class RewardData;

/// Watches one timed bonus on the map, and takes it away when nobody has come for it.
class SpawnRewardHolder {
public:
    /// The bonus is gone, collected or not.
    engine::Event<SpawnRewardHolder&> OnEnd;

    virtual ~SpawnRewardHolder() = default;

    void DoUpdate(float deltaTime);
    void End();

    /// Ends it and destroys its item.
    void ForceEnd();

    /// Stops listening, and leaves the item alone.
    virtual void Clear() { _itemRemoved.End(); }

    const std::shared_ptr<game::RewardData>& RewardData() const { return _rewardData; }
    engine::Ref<engine::Transform> Point() const { return _point; }

protected:
    SpawnRewardHolder(AbstractPickUpItem& item, std::shared_ptr<game::RewardData> reward, engine::Transform& point,
                      float lifeTime);

    virtual bool NeedEnd() const { return false; }

private:
    engine::Ref<AbstractPickUpItem> _pickUpItem;
    std::shared_ptr<game::RewardData> _rewardData;
    engine::Ref<engine::Transform> _point;
    WaitTimeLogic _waitTimeLogic;
    engine::Subscription _itemRemoved;
};

/// A bonus of items.
class ItemsSpawnRewardHolder final : public SpawnRewardHolder {
public:
    ItemsSpawnRewardHolder(AbstractPickUpItem& item, const std::shared_ptr<GiveItemsRewardData>& reward,
                           engine::Transform& point, float lifeTime);
};

/// A bonus that gives a buff. It vanishes as soon as the hero could no longer take that buff.
class BuffSpawnRewardHolder final : public SpawnRewardHolder {
public:
    BuffSpawnRewardHolder(AbstractPickUpItem& item, const std::shared_ptr<GiveBuffRewardData>& reward,
                          engine::Transform& point, float lifeTime);

    void Clear() override;

private:
    bool NeedEnd() const override { return _needEnd; }

    bool _needEnd = false;
    engine::Subscription _buffAdded;
};

}  // namespace game
