/*
 * Turns damage to a node into items for the player. Init builds the health, its bar and the
 * counter and subscribes to hits and death, then leaves the node hidden until StartRespawn revives
 * and shows it. From there the health's events drive everything: OnGetDamage or OnDie calls Pay,
 * depending on _isGiveResourcesByDamage, and OnDie hides the node for the next respawn.
 */
#include "game/economy/mining/MiningObject.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/CloneFactory.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/helpers/Helper.h"
#include "game/ui/bars/HealthBar.h"
#include "game/ui/floating/ResourceCounter.h"

namespace game {

void MiningObject::Describe(engine::Fields& fields) {
    fields.Required("_itemAsset", _itemAsset);
    fields.Optional("_maxHp", _maxHp);
    fields.Required("_resourceCounterPoint", _resourceCounterPoint);
    fields.Required("_healthBarPoint", _healthBarPoint);
    fields.Required("_collider", _collider);
    fields.Optional("_reflectDamageData", _reflectDamageData);
    fields.Optional("_isGiveResourcesByDamage", _isGiveResourcesByDamage);
    fields.Optional("_dieResourceCount", _dieResourceCount);
}

// A node without hit points counts as mined out from the start, so nobody ever mines it.
void MiningObject::Check(engine::Mistakes& mistakes) const {
    mistakes.RequireAbove(Source(), "_maxHp", _maxHp, 0.0f);
    if (!PaysAnything()) {
        mistakes.Add(Source(),
                     "a node that pays nothing by the hit needs a _dieResourceCount above 0 to pay at its end");
    }
}

void MiningObject::Init() {
    const std::shared_ptr<Health> health = CreateHealth();
    _data = std::make_shared<MiningData>(health, *this);
    _data->SetCenterPoint(GetTransform());
    _data->SetBuffPoint(GetTransform());

    Listen(health->OnGetDamage, [this](const ITargetData* attacker, float damage) { OnGetDamage(attacker, damage); });
    Listen(health->OnDie, [this](const ITargetData* killer) { OnDie(killer); });
    health->SetBaseMaxHp(_maxHp);
    // The reflect logic takes _data, so it can be set only after the data has been made.
    health->SetReflectDamageLogic(ReflectDamageLogic(_data, _reflectDamageData));

    _resourceCounter = CloneFactory::CreateResourceCounter(*_resourceCounterPoint);
    Owner().SetActive(false);
}

void MiningObject::StartRespawn(float delay, float newHp) {
    // Left set by an earlier ForceHide, this flag would stop the node from paying in its new life.
    _isForceHide = false;
    // Revived before the delay, not after: MiningController drops nodes whose health is dead, and
    // would take a waiting one for mined out.
    _data->Health().Respawn(newHp);
    if (delay <= 0) return Owner().SetActive(true);
    // The handle is kept so that OnDie can cancel the showing.
    _delayedShow = CallAfter(delay, [this] { Owner().SetActive(true); });
}

void MiningObject::ForceHide() {
    // A node that is dead or not yet set up has nothing to hide.
    if (!_data || _data->Health().IsDie()) return;
    // Set before the call below, so that no hit or death it causes can pay.
    _isForceHide = true;
    DamageManager::ForceHideMiningObject(*_data);
}

engine::Vec3 MiningObject::GetAttackPosition(engine::Vec3 from) const {
    return _collider->ClosestPoint(from);
}

void MiningObject::OnDestroy() {
    // Without Init there is no health to abandon and no bar to remove, so the error is all that is
    // left to do.
    if (!_data) return engine::Log::Error("Not init mining object = {}", Owner().Name());
    _data->Health().Abandon();
    if (_healthBarCanvas) _healthBarCanvas->Destroy();
}

std::shared_ptr<Health> MiningObject::CreateHealth() {
    auto health = std::make_shared<Health>();
    const PlacedHealthBar placed = CloneFactory::CreateEnemyHealthBar(*_healthBarPoint, true);
    // The holder refers to the health itself, which is why the health is created before its bar.
    health->Init(HealthBarHolder(placed.Bar, true, false, *health, *health));
    _healthBarCanvas = placed.Canvas;
    return health;
}

void MiningObject::OnGetDamage(const ITargetData* attacker, float damage) {
    // The damage is the item count: a hit reported as 2.5 pays 2.5 of the item.
    if (_isGiveResourcesByDamage) Pay(attacker, damage);
}

void MiningObject::OnDie(const ITargetData* killer) {
    // A node can be mined out while it waits to appear. Shown dead, it would never be brought back.
    _delayedShow.Stop();
    Owner().SetActive(false);
    // A node that pays by the hit has already paid, so _dieResourceCount is ignored for it.
    if (!_isGiveResourcesByDamage) Pay(killer, _dieResourceCount);
}

void MiningObject::Pay(const ITargetData* miner, double count) {
    if (_isForceHide || !Helper::IsPlayerSide(miner)) return;
    const ItemInstance items(_itemAsset, count);
    InventoryManager::AddToItem(items);
    // False adds the items to what the counter shows, so quick hits sum up.
    _resourceCounter->UpdateCounter(items, false);
}

}  // namespace game
