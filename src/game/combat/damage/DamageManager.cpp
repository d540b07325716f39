#include "game/combat/damage/DamageManager.h"

#include <optional>

#include "game/combat/damage/DamageRule.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/ITargetData.h"
#include "game/economy/rewards/RewardData.h"
#include "game/framework/core/EffectController.h"
#include "game/framework/core/Facade.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/floating/DamageViewUI.h"

namespace game {

void DamageManager::Damage(ITargetData& from, ITargetData& to, const CustomEffectData& effectData,
                           bool isShowKillText) {
    Damage(&from, to, from.Damage(), effectData, isShowKillText);
}

void DamageManager::Damage(ITargetData* from, ITargetData& to, float damage, const CustomEffectData& effectData,
                           bool isShowKillText) {
    static const DefaultDamageRule rule;  // The one rule of single hits; it holds no state.
    rule.Damage(
        {.From = from, .To = &to, .Damage = damage, .EffectData = effectData, .IsShowKillText = isShowKillText});
}

void DamageManager::DamageAndShow(ITargetData& from, ITargetData& to, const CustomEffectData& effectData) {
    Damage(from, to, effectData, true);
    // The number is the attacker's damage as it stands after the hit; a weapon swapped by the kill is only
    // destroyed at the end of the frame, so its point can still be read. A weapon may be authored without a
    // hit point: its number rises from the target.
    const engine::Ref<engine::Transform> point = effectData.SpawnPoint ? effectData.SpawnPoint : to.CenterPoint();
    DamageViewUI::Instance().ShowDamage(point->Position(), from.Damage(), true);
}

void DamageManager::ForceHideMiningObject(ITargetData& to) {
    to.Health().Damage(nullptr, to.Health().MaxHp());
    TryUpdateEnemyHealthBar(to, false, false);
}

void DamageManager::TryUpdateEnemyHealthBar(ITargetData& to, bool isPlayer, bool isPlayerDrone) {
    const bool isMiningObject = to.AsUnit() == nullptr;
    if (isPlayer || isPlayerDrone || isMiningObject) to.Health().HealthBarHolder().UpdateEnemyHealthBar();
}

void DamageManager::TryShowHitEffect(const CustomEffectData& data) {
    if (data.Validate(false)) EffectController::Instance().Spawn(data);
}

void DamageManager::TryGiveReward(CloneSide killSide, RewardData* killReward) {
    if (killSide != CloneSide::Player || killReward == nullptr) return;
    killReward->InitContext(std::nullopt);
    killReward->GiveReward();
    killReward->ClearContext();
}

void DamageManager::TrySendPlayerKillAnalytics(bool isPlayer, bool isPlayerDrone) {
    if (isPlayer || isPlayerDrone) ProxyAnalytics::SendPlayerKill();
}

void DamageManager::UpdateKillsAndDeaths(CloneSide fromSide, CloneSide toSide) {
    MatchState& match = Facade::State().MatchState;
    if (fromSide != CloneSide::None) match.AddKill(fromSide);
    match.AddDeath(toSide);
    NotifyOnKill(fromSide, toSide);
    NotifyOnDie(fromSide, toSide);
}

void DamageManager::NotifyOnKill(CloneSide fromSide, CloneSide toSide) {
    OnKill.Raise(fromSide, toSide);
}

void DamageManager::NotifyOnDie(CloneSide fromSide, CloneSide toSide) {
    OnDie.Raise(fromSide, toSide);
}

}  // namespace game
