#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/equipment/ArmorAndWeaponLogic.h"
#include "game/combat/units/IUnitAnimEvents.h"

namespace game {

class Health;
class UnitData;
struct PlacedHealthBar;

/// What every fighting body has: anchors for models and effects, a collider, a health bar and equipment.
class Unit : public engine::Component, public IUnitAnimEvents {
public:
    void Describe(engine::Fields& fields) override;

    /// Null until the unit is set up.
    const std::shared_ptr<UnitData>& Data() const { return _data; }

    void AttackAnim() override {}
    void EndAttackAnim() override {}

    virtual void UpdateCollider(bool isEnabled);

    void PlayDieEffect();

    /// With `isSave` the effect replaces the kept one and lasts until `StopBuffEffect`.
    void PlayBuffEffect(engine::Template<CustomEffect> effect, bool isSave);
    void StopBuffEffect();

protected:
    enum class BarKind { Plain, Clone, Boss };

    /// A new health that shows on the bar. The bar's canvas goes when the unit does.
    std::shared_ptr<Health> CreateHealth(const PlacedHealthBar& placed, BarKind kind);
    void GiveHealthBar(Health& health, const PlacedHealthBar& placed, BarKind kind);

    /// Once `_data` exists, and before any equipment is set.
    virtual void InitArmorAndWeaponLogic();

    /// Takes a dead unit out of the registry; a no-op while the scene is torn down and the registry gone.
    void Unregister();
    /// Leaves a dead unit's body in place without a collider, and takes it out of the scene a little later.
    void LeaveAsCorpse(float seconds);

    virtual void Clear();

    engine::Ref<engine::Transform> _healthBarPoint;
    engine::Ref<engine::Collider> _collider;
    std::shared_ptr<UnitData> _data;
    UnitArmorAndWeaponLogic _armorAndWeaponLogic;

private:
    void OnDestroy() final { Clear(); }

    engine::Ref<engine::Transform> _armorParent;
    CustomEffectData _dieEffectData;
    engine::Ref<engine::Transform> _buffEffectParent;
    engine::Ref<engine::Transform> _buffEffectPoint;
    engine::Vec3 _buffEffectScale{1};
    engine::Ref<engine::Transform> _centerPoint;
    engine::Ref<CustomEffect> _buffEffect;
    engine::Ref<engine::Object> _healthCanvas;
};

}  // namespace game
