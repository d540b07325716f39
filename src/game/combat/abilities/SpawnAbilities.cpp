/*
 * Holds the abilities that happen once: a boss's entrance effect, and guards or loot brought out
 * when hit points run low. Each does all its work inside Play and marks itself used, so IsPlay is
 * false by the driver's next update and another ability can follow. The hit point abilities share
 * one base, which decides when, while its subclasses supply what through Spawn.
 */
#include "game/combat/abilities/SpawnAbilities.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/CloneLevelHelper.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/framework/core/EffectController.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/modes/Arena.h"

namespace game {
namespace {

class SpawnAbility final : public IBossAbility {
public:
    SpawnAbility(const SpawnAbilityData& data, AbilityUnitAI& context) : IBossAbility(context), _data(data) {}

    bool IsAvailable() override { return !_wasSpawn; }
    bool IsPlay() const override { return !_wasSpawn; }

    void Play() override {
        ShowEffect(_data.SpawnEffect);
        _wasSpawn = true;
    }

private:
    const SpawnAbilityData& _data;
    bool _wasSpawn = false;
};

/// Plays once, as the hit points fall to a threshold. A unit that is restored below it has had its turn.
class ThresholdAbility : public Ability {
public:
    ThresholdAbility(float hpShare, AbilityUnitAI& context) : Ability(context), _hpShare(hpShare) {}

    // Counts the turn as used if the unit starts at or below the threshold, as with 40 of 100 hit
    // points and a share of 0.5. The hit points have to be set before this runs.
    void Prepare() final { _wasSpawn = IsAtThreshold(); }
    // Asked only between abilities, so the spawn comes when the current one ends, not at the hit
    // itself. Life is not tested: a blow from 60 of 100 hit points to 0 still qualifies, and
    // whether death goes first depends on the order of the list.
    bool IsAvailable() final { return !_wasSpawn && IsAtThreshold(); }
    bool IsPlay() const final { return !_wasSpawn; }

    void Play() final {
        Spawn();
        _wasSpawn = true;
    }

private:
    virtual void Spawn() const = 0;

    // The share is a fraction of the maximum, not a percentage: at 0.5, 50 of 100 hit points count
    // as reached and 51 do not.
    bool IsAtThreshold() const { return _hpShare >= Data().Health().CurrentHp() / Data().Health().MaxHp(); }

    float _hpShare;
    bool _wasSpawn = false;
};

class SpawnClonesAbility final : public ThresholdAbility {
public:
    SpawnClonesAbility(const SpawnClonesAbilityData& data, AbilityUnitAI& context)
        : ThresholdAbility(data.SpawnHpPercent, context), _data(data) {}

private:
    void Spawn() const override {
        const auto& points = Arena::Instance().BossSpawnPoints();
        const int pointCount = static_cast<int>(points.size());
        // A shortage is logged but does not stop the summoning: 3 points and a SpawnCount of 5
        // give an error and 3 guards.
        if (pointCount < _data.SpawnCount) {
            engine::Log::Error("Not enough spawnPoints. Has = {}, Need = {}", pointCount, _data.SpawnCount);
        }
        // One guard per point, taken from the front of the list, so with 3 points and a SpawnCount
        // of 2 the last stays empty.
        for (int index = 0; index < std::min(pointCount, _data.SpawnCount); ++index) SummonAt(*points[index]);
    }

    void SummonAt(engine::Transform& point) const {
        // The guard's hit points come from its armor, and its reward and level from the armor and
        // weapons together. It is on the boss's side, the side that the boss's area blow leaves
        // out.
        const auto guard = CloneFactory::CreateConstantSpawnCloneData(
            _data.Prefab, CloneSide::Boss, CloneTargetType::Clone, point, nullptr, _data.Armor, _data.Armor->Hp(),
            _data.Weapons, 0, 0, Helper::GetKillReward(_data.Armor, _data.Weapons, 0),
            CloneLevelHelper::GetLevel(_data.Armor, _data.Weapons), {}, TeleportDestinationType::Arena);
        CloneFactory::CreateClone(*guard, nullptr, false);
        EffectController::Instance().Spawn(_data.SpawnEffect, nullptr, point.Position());
    }

    const SpawnClonesAbilityData& _data;
};

class SpawnLootAbility final : public ThresholdAbility {
public:
    SpawnLootAbility(const SpawnLootAbilityData& data, AbilityUnitAI& context)
        : ThresholdAbility(data.SpawnHpPercent, context), _data(data) {}

private:
    void Spawn() const override {
        const engine::Vec3 position = _data.SpawnPosition->Position();
        for (const SpawnRewardData& loot : _data.SpawnRewardDatas) {
            auto* item =
                PickUpItemFactory::CreateItem(loot.PickUpItemPrefab, position, engine::NoRotation, loot.RewardData);
            // Every item starts at the same place, so the random launch is what spreads them. An
            // entry for which the factory returns null is skipped, and the rest still come out.
            if (item != nullptr) item->Movement().LaunchRandom();
        }
        // Shown once for the whole throw, even when the reward list is empty.
        if (_data.SpawnEffectData.Effect) EffectController::Instance().Spawn(_data.SpawnEffectData);
    }

    const SpawnLootAbilityData& _data;
};

}  // namespace

void SpawnAbilityData::Describe(engine::Fields& fields) {
    fields.Optional("SpawnEffect", SpawnEffect);
}

std::unique_ptr<Ability> SpawnAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<SpawnAbility>(*this, context);
}

void SpawnClonesAbilityData::Describe(engine::Fields& fields) {
    fields.Optional("SpawnHpPercent", SpawnHpPercent);
    fields.Required("Prefab", Prefab);
    fields.Required("Armor", Armor);
    fields.Optional("Weapons", Weapons);
    fields.Optional("SpawnEffect", SpawnEffect);
    fields.Optional("SpawnCount", SpawnCount);
}

std::unique_ptr<Ability> SpawnClonesAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<SpawnClonesAbility>(*this, context);
}

void SpawnLootAbilityData::Describe(engine::Fields& fields) {
    fields.Optional("SpawnHpPercent", SpawnHpPercent);
    fields.Required("SpawnPosition", SpawnPosition);
    fields.Optional("SpawnRewardDatas", SpawnRewardDatas);
    fields.Optional("SpawnEffectData", SpawnEffectData);
}

std::unique_ptr<Ability> SpawnLootAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<SpawnLootAbility>(*this, context);
}

}  // namespace game
