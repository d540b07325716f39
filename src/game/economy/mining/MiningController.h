#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class ItemAsset;
class MiningObject;

/// Keeps a number of the arena's nodes in play, replacing each mined one with another at random.
class MiningController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// For the content check: whether a node that pays the item comes into play.
    bool CanPay(const ItemAsset& item) const;

    void Init();

    /// Includes those that are about to appear.
    const std::vector<engine::Ref<MiningObject>>& ActiveMiningObjects() const { return _activeMiningObjects; }

private:
    void OnFrame(float deltaTime) override;
    void Fill(float delay);
    void CheckThatEveryNodeIsSetUp(engine::Mistakes& mistakes) const;

    int _maxActiveMiningObjectsCount = 1;
    float _respawnMiningObjectDelay = 1;
    std::vector<engine::Ref<MiningObject>> _miningObjects;
    std::vector<engine::Ref<MiningObject>> _activeMiningObjects;
};

}  // namespace game
