/*
 * Declares a boss as an ability unit with a move agent, optional anchor points and a counter for
 * the coins it pays. `Init` must run before the data or the counter is used.
 */
#pragma once

#include "game/combat/units/AbilityUnit.h"

namespace game {

class Arena;
class BossAIData;
class BossQuestAsset;
class ITargetData;
class MoveAgent;
class ResourceCounter;

/// The giant of a boss quest. Every hit point that the player's side takes off it pays coins.
class Boss final : public AbilityUnit {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init(CloneTargetType cloneTargetType, engine::Template<Armor> armor, const WeaponList& weapons,
              TeleportDestinationType teleportDestinationType, double killReward);

    // The same data object the base class holds, seen as its concrete type. Valid once `Init` has
    // run.
    BossAIData& AIData() const;
    engine::Ref<engine::Transform> SpawnEffectPoint() const { return _spawnEffectPoint; }
    bool CanDieDissolve() const { return _canDieDissolve; }

private:
    void Clear() override;

    void PayForHit(const ITargetData* attacker, float removedHp);
    void CheckGuards(const BossQuestAsset& quest, const Arena& arena, engine::Mistakes& mistakes) const;

    engine::Ref<MoveAgent> _moveAgent;
    engine::Ref<engine::Transform> _spawnEffectPoint;
    engine::Ref<engine::Transform> _resourceCounterPoint;
    // Stays false unless the content sets it.
    bool _canDieDissolve = false;
    // Empty until `Init` creates it; its canvas is destroyed in `Clear`.
    engine::Ref<ResourceCounter> _resourceCounter;
};

}  // namespace game
