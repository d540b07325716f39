#pragma once

#include "engine/core/Event.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/units/CloneSide.h"

namespace game {

class ITargetData;
class RewardData;

/// The entry for every single-target hit, and the steps of accounting that all damage rules share.
class DamageManager {
public:
    // Both carry the attacker's side, then the victim's.
    static inline engine::StaticEvent<CloneSide, CloneSide> OnKill;
    static inline engine::StaticEvent<CloneSide, CloneSide> OnDie;

    /// Hits with the attacker's own damage. An empty effect record shows nothing.
    static void Damage(ITargetData& from, ITargetData& to, const CustomEffectData& effectData, bool isShowKillText);
    static void Damage(ITargetData* from, ITargetData& to, float damage, const CustomEffectData& effectData,
                       bool isShowKillText);

    /// A hit that the player should notice: its number floats up from where its effect shows.
    static void DamageAndShow(ITargetData& from, ITargetData& to, const CustomEffectData& effectData);

    /// Takes all of a target's hit points in nobody's name.
    static void ForceHideMiningObject(ITargetData& to);

    static void TryUpdateEnemyHealthBar(ITargetData& to, bool isPlayer, bool isPlayerDrone);
    static void TryShowHitEffect(const CustomEffectData& data);
    static void TryGiveReward(CloneSide killSide, RewardData* killReward);
    static void TrySendPlayerKillAnalytics(bool isPlayer, bool isPlayerDrone);
    static void UpdateKillsAndDeaths(CloneSide fromSide, CloneSide toSide);
    static void NotifyOnKill(CloneSide fromSide, CloneSide toSide);
    static void NotifyOnDie(CloneSide fromSide, CloneSide toSide);
};

}  // namespace game
