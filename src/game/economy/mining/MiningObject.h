#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/combat/health/ReflectDamageData.h"
#include "game/combat/units/IPositionHolder.h"
#include "game/economy/items/ItemInstance.h"
#include "game/economy/mining/MiningData.h"

namespace game {

class ResourceCounter;

/// A rock or crystal with hit points that pays items to the player's side, for each hit or for the final blow.
class MiningObject final : public engine::Component, public IPositionHolder {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Its owner calls it once. The node is left hidden and dead.
    void Init();

    /// It is alive from now on, and shows after the delay.
    void StartRespawn(float delay, float newHp);

    /// Removes a living node without paying.
    void ForceHide();

    /// Null before `Init`.
    const std::shared_ptr<MiningData>& Data() const { return _data; }
    ItemInstance DieResourceCount() const { return {_itemAsset, _dieResourceCount}; }

    /// Whether it pays this item, by the hit or at its end.
    bool Pays(const ItemAsset& item) const { return _itemAsset == &item && PaysAnything(); }

    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::Vec3 GetPosition() const override { return GetTransform().Position(); }
    engine::Vec3 GetForward() const override { return GetTransform().Forward(); }
    void SetPosition(engine::Vec3 position) override { GetTransform().SetPosition(position); }
    engine::Vec3 GetAttackPosition(engine::Vec3 from) const override;

private:
    bool PaysAnything() const { return _isGiveResourcesByDamage || _dieResourceCount > 0; }
    void OnDestroy() override;

    std::shared_ptr<Health> CreateHealth();
    void OnGetDamage(const ITargetData* attacker, float damage);
    void OnDie(const ITargetData* killer);
    void Pay(const ITargetData* miner, double count);

    const ItemAsset* _itemAsset = nullptr;
    float _maxHp = 10;
    engine::Ref<engine::Transform> _resourceCounterPoint;
    engine::Ref<engine::Transform> _healthBarPoint;
    engine::Ref<engine::Collider> _collider;
    ReflectDamageData _reflectDamageData;
    bool _isGiveResourcesByDamage = true;
    double _dieResourceCount = 0;

    std::shared_ptr<MiningData> _data;
    engine::Ref<ResourceCounter> _resourceCounter;
    engine::Ref<engine::Object> _healthBarCanvas;
    engine::TaskHandle _delayedShow;
    bool _isForceHide = false;
};

}  // namespace game
