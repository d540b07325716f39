/*
 * Carries out the ways of dealing damage, each of which lowers health first and accounts for a
 * kill afterwards. Hits by an attacker go through DefaultDamageRule, which the radius kill reaches
 * by way of DamageManager. Hits in the name of a side share HitForSide, which does its own
 * accounting. The area rules walk a copy of the arena's units and test each one just before its
 * turn, so a unit that died earlier in the loop is skipped.
 */
#include "game/combat/damage/DamageRule.h"

#include <memory>
#include <vector>

#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/match/roster/MatchInfoController.h"
#include "game/ui/floating/DamageViewUI.h"

namespace game {
namespace {

/// A copy of the list, so that the deaths which a rule causes do not disturb its loop.
CloneController::Units UnitsOnArena() {
    return CloneController::Instance().GetUnits(TeleportDestinationType::Arena);
}

bool CanBeHit(const UnitData& unit, CloneSide sparedSide) {
    return !unit.Health().IsDie() && unit.CloneSide != sparedSide;
}

bool CanBeHitWithin(const UnitData& unit, CloneSide sparedSide, engine::Vec3 center, float radius) {
    return CanBeHit(unit, sparedSide) && AIUnitUtils::IsNear(unit.PositionHolder().GetPosition(), center, radius);
}

/// Hits a unit in the name of a side rather than of an attacker. Returns the reward that this paid, or null.
std::shared_ptr<GiveItemsRewardData> HitForSide(UnitData& unit, float damage, CloneSide fromSide) {
    const bool isPlayerSide = fromSide == CloneSide::Player;
    // Health gets no attacker here; the side is used only for the health bar and the accounting
    // below.
    const bool wasKill = unit.Health().Damage(nullptr, damage);
    DamageManager::TryUpdateEnemyHealthBar(unit, isPlayerSide, false);
    if (!wasKill) return nullptr;

    // Held, because paying it may re-equip the hero, who then gets a new one.
    const std::shared_ptr<GiveItemsRewardData> reward = unit.KillReward();
    DamageManager::TryGiveReward(fromSide, reward.get());
    DamageManager::UpdateKillsAndDeaths(fromSide, unit.CloneSide);
    // Null does not mean that the unit survived: a kill by another side is counted too, but pays
    // nothing.
    return isPlayerSide ? reward : nullptr;
}

template <class Content>
void ShowOverHero(const UnitData& unit, const Content& content) {
    if (unit.IsHero()) DamageViewUI::Instance().ShowDamage(unit.CenterPoint()->Position(), content, true);
}

}  // namespace

void DefaultDamageRule::Damage(const DamageInfo& info) const {
    // Stays null both for a hit in nobody's name and for an attacker that is not a unit; all the
    // flags below are then false.
    const UnitData* attacker = info.From != nullptr ? info.From->AsUnit() : nullptr;
    const bool isPlayerSide = attacker != nullptr && attacker->CloneSide == CloneSide::Player;
    const bool isPlayer = attacker != nullptr && attacker->IsHero();
    const bool isPlayerDrone = isPlayerSide && attacker->IsDrone();

    const bool wasKill = info.To->Health().Damage(info.From, info.Damage);
    DamageManager::TryUpdateEnemyHealthBar(*info.To, isPlayer, isPlayerDrone);
    DamageManager::TryShowHitEffect(info.EffectData);

    const UnitData* victim = info.To->AsUnit();
    // A kill is accounted for only between units. A mining object or a hit without an attacking
    // unit ends here, after the health bar and the effect have been handled.
    if (!wasKill || attacker == nullptr || victim == nullptr) return;

    // Shares ownership, so the reward outlives a change of the victim's equipment while it is
    // being paid, and its items can still be read for the kill text.
    const std::shared_ptr<GiveItemsRewardData> reward = victim->KillReward();
    DamageManager::TryGiveReward(attacker->CloneSide, reward.get());
    DamageManager::TrySendPlayerKillAnalytics(isPlayer, isPlayerDrone);
    if (info.IsShowKillText && isPlayerSide) {
        MatchInfoController::Instance().ShowKillInfo(CloneSide::Player, victim->CloneSide, victim->CloneTargetType,
                                                     reward->GiveItems(), isPlayer);
    }
    DamageManager::UpdateKillsAndDeaths(attacker->CloneSide, victim->CloneSide);
}

void AllDamageOnArenaRule::Damage(const DamageInfo& info) const {
    const CloneController::Units units = UnitsOnArena();
    std::vector<ItemInstance> paidItems;
    for (const auto& unit : units) {
        if (!CanBeHit(*unit, info.ExceptSide)) continue;
        // Only kills in the player's name return a reward, so for any other side the list stays
        // empty.
        if (const auto paid = HitForSide(*unit, info.Damage, info.FromSide)) {
            paidItems.insert(paidItems.end(), paid->GiveItems().begin(), paid->GiveItems().end());
        }
        ShowOverHero(*unit, info.Damage);
    }
    // Tests the units found, not those hit: the text also appears when everyone present was spared
    // or already dead.
    if (info.IsShowKillText && !units.empty())
        MatchInfoController::Instance().ShowGunKillInfo(info.FromSide, paidItems);
}

void AllDamageUnitsInRadiusRule::Damage(const DamageInfo& info) const {
    for (const auto& unit : UnitsOnArena()) {
        // Side, radius and damage come from the rule's own data; the call supplies just the
        // centre.
        if (!CanBeHitWithin(*unit, _data.FromSide, info.CenterPoint, _data.Radius)) continue;
        HitForSide(*unit, _data.Damage, _data.FromSide);
        _data.DamageText.empty() ? ShowOverHero(*unit, _data.Damage) : ShowOverHero(*unit, _data.DamageText);
    }
}

void AllKillUnitsInRadiusRule::Damage(const DamageInfo& info) const {
    bool wasHeroHit = false;
    int otherUnitsCount = 0;
    for (const auto& unit : UnitsOnArena()) {
        if (!CanBeHitWithin(*unit, info.ExceptSide, info.CenterPoint, info.Radius)) continue;
        // Counted before the hit, while the unit is known to be alive and in range. A hero and
        // three others in range give true and 3.
        if (unit->IsHero()) {
            wasHeroHit = true;
        } else {
            ++otherUnitsCount;
        }
        // Damage equal to the unit's full hit points, whatever it has left. The empty effect
        // record shows nothing, and the kill text is off because one summary follows the loop.
        DamageManager::Damage(info.From, *unit, unit->Health().MaxHp(), {}, false);
    }
    // Reported even when nobody was in range, with false and 0.
    MatchInfoController::Instance().ShowAoeBossKillInfo(wasHeroHit, otherUnitsCount);
}

}  // namespace game
