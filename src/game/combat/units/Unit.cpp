/*
 * Gives a fighting body its health bar, equipment, effects and exit. A derived class creates the
 * health, fills `_data` and then calls `InitArmorAndWeaponLogic`, which dereferences `_data`
 * unchecked. `LeaveAsCorpse` changes just the body and its effects; the links to the data are cut
 * in `Clear`, which runs when the component is destroyed.
 */
#include "game/combat/units/Unit.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/EnemyData.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/EffectController.h"
#include "game/ui/bars/HealthBar.h"

namespace game {

void Unit::Describe(engine::Fields& fields) {
    fields.Required("_armorParent", _armorParent);
    fields.Optional("_dieEffectData", _dieEffectData);
    fields.Optional("_buffEffectParent", _buffEffectParent);
    fields.Optional("_buffEffectPoint", _buffEffectPoint);
    fields.Optional("_buffEffectScale", _buffEffectScale);
    fields.Optional("_healthBarPoint", _healthBarPoint);
    fields.Required("_centerPoint", _centerPoint);
    fields.Optional("_collider", _collider);
}

void Unit::UpdateCollider(bool isEnabled) {
    if (_collider) _collider->SetEnabled(isEnabled);
}

void Unit::PlayDieEffect() {
    DamageManager::TryShowHitEffect(_dieEffectData);
}

// An effect played without `isSave` is not remembered, so `StopBuffEffect` cannot remove it.
void Unit::PlayBuffEffect(engine::Template<CustomEffect> effect, bool isSave) {
    if (!effect || !_buffEffectPoint || !_buffEffectParent) return;
    CustomEffect& placed = *EffectController::Instance().Spawn(effect, _buffEffectParent, _buffEffectPoint->Position());
    // Multiplies the prefab's own scale instead of replacing it: 2 with a factor of 1.5 becomes 3.
    placed.GetTransform().SetLocalScale(placed.GetTransform().LocalScale() * _buffEffectScale);
    if (!isSave) return;
    // Has to come before the assignment, since it destroys whatever `_buffEffect` refers to; the
    // other way round the new effect would go at once.
    StopBuffEffect();
    _buffEffect = placed;
}

void Unit::StopBuffEffect() {
    if (_buffEffect) _buffEffect->Owner().Destroy();
    _buffEffect = nullptr;
}

std::shared_ptr<Health> Unit::CreateHealth(const PlacedHealthBar& placed, BarKind kind) {
    auto health = std::make_shared<Health>();
    GiveHealthBar(*health, placed, kind);
    return health;
}

void Unit::GiveHealthBar(Health& health, const PlacedHealthBar& placed, BarKind kind) {
    // Kept so that `Clear` can destroy the canvas along with the unit.
    _healthCanvas = placed.Canvas;
    health.Init(HealthBarHolder(placed.Bar, kind == BarKind::Clone, kind == BarKind::Boss, health, health));
}

void Unit::InitArmorAndWeaponLogic() {
    _armorAndWeaponLogic.Init(_armorParent, this);
    _armorAndWeaponLogic.SetData(*_data);
    _data->SetCenterPoint(_centerPoint);
    _data->SetBuffPoint(_buffEffectPoint);
}

void Unit::LeaveAsCorpse(float seconds) {
    PlayDieEffect();
    StopBuffEffect();
    UpdateCollider(false);
    Owner().DestroyAfter(seconds);
}

void Unit::Clear() {
    if (_healthCanvas) _healthCanvas->Destroy();
    // A unit destroyed before its setup has no data to detach, but may already have a canvas.
    if (!_data) return;

    // Bullets and other units may hold the data for longer, and must find nobody there.
    Unregister();
    _data->Health().Abandon();
    _data->EnemyData().SetEnemy(nullptr);
}

void Unit::Unregister() {
    if (CloneController::IsAwake()) CloneController::Instance().RemoveUnit(*_data);
}

}  // namespace game
