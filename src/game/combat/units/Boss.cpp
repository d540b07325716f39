/*
 * Sets up a boss, turns the damage dealt to it into coins, and clears away its screen companions.
 * `Init` makes the health first, because the listeners and the data are both built on it, then
 * hands the data to the ability unit's set-up and lists the boss with `CloneController`. From then
 * on the health's events drive the rest: a hit pays through the resource counter, and death
 * unregisters the boss and leaves a corpse.
 */
#include "game/combat/units/Boss.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/combat/units/MoveAgent.h"
#include "game/economy/items/InventoryManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/modes/Arena.h"
#include "game/ui/floating/ResourceCounter.h"

namespace game {
namespace {

// Climbs to the root by recursion; an object without a parent is its own top.
engine::Object& TopOf(engine::Object& object) {
    return object.Parent() != nullptr ? TopOf(*object.Parent()) : object;
}

}  // namespace

void Boss::Describe(engine::Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Required("_moveAgent", _moveAgent);
    fields.Optional("_spawnEffectPoint", _spawnEffectPoint);
    fields.Optional("_resourceCounterPoint", _resourceCounterPoint);
    fields.Optional("_canDieDissolve", _canDieDissolve);
}

void Boss::Init(CloneTargetType cloneTargetType, engine::Template<Armor> armor, const WeaponList& weapons,
                TeleportDestinationType teleportDestinationType, double killReward) {
    const auto health =
        CreateHealth(CloneFactory::CreateBossHealthBar(Arena::Instance().BossHealthBarPoint()), BarKind::Boss);
    // Payment writes to the resource counter, which is made near the end of `Init`, so hits must
    // not arrive before `Init` is done.
    Listen(health->OnGetDamage, [this](ITargetData* attacker, float removedHp) { PayForHit(attacker, removedHp); });
    Listen(health->OnDie, [this](ITargetData*) {
        Unregister();
        LeaveAsCorpse(Facade::Settings().BossDieTime);
    });

    _moveAgent->Init(_collider);
    const FighterData::Parts parts{health,          _armorAndWeaponLogic, teleportDestinationType,
                                   CloneSide::Boss, cloneTargetType,      killReward};
    SetUp(std::make_shared<BossAIData>(parts, *_moveAgent), armor, weapons);

    _resourceCounter = CloneFactory::CreateResourceCounter(_resourceCounterPoint);
    CloneController::Instance().AddUnit(_data);
}

BossAIData& Boss::AIData() const {
    // The cast is unchecked. It relies on `Init` having handed a `BossAIData` to the set-up, so
    // call this only afterwards.
    return static_cast<BossAIData&>(*_data);
}

void Boss::Clear() {
    AbilityUnit::Clear();
    // The counter sits somewhere below its canvas, so the whole tree is destroyed from the root. A
    // boss that never got a counter skips this.
    if (_resourceCounter) TopOf(_resourceCounter->Owner()).Destroy();
}

void Boss::PayForHit(const ITargetData* attacker, float removedHp) {
    if (!Helper::IsPlayerSide(attacker)) return;
    const GeneralSettings& settings = Facade::Settings();
    // Rounded down for each hit, with no remainder carried over: at 0.5 coins per point, a hit of
    // 7 pays 3 and a hit of 1 pays 0.
    const ItemInstance coins(settings.CoinAsset, std::floor(settings.CoinsPerHp * removedHp));
    InventoryManager::AddToItem(coins);
    _resourceCounter->UpdateCounter(coins, true);
}

}  // namespace game
