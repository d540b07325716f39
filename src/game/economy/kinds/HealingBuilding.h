#pragma once

#include "game/combat/health/HealthRegenLogic.h"
#include "game/combat/health/ICanRegen.h"
#include "game/combat/health/RegenData.h"
#include "game/economy/buildings/Building.h"
#include "game/framework/save/BuildingState.h"

namespace engine {
class Text;
}

namespace game {

class PlayerChecker;

/// The steps that both healing kinds share. They rest while the robot suit is worn, and stop when hidden for good.
class HealingBuilding : public AbstractBuilding, public ICanRegen {
public:
    bool CanRegen() const override;

protected:
    void InitRegen(const RegenData& regenData, engine::Template<CustomEffect> effect);
    void RemoveRegenOnceHidden();
    void AddRegen();
    void RemoveRegen();

    HealthRegenLogic _healthRegenLogic;
    ConditionSubscriber _conditionSubscriber;  ///< Waits for the hide-all conditions.
};

/// Configures a `HealthRegenBuilding`.
class HealthRegenBuildingAsset final : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override;

    RegenData BaseRegenData;
    engine::Template<CustomEffect> Effect;
};

/// Heals the hero for good, in every area that its asset allows.
class HealthRegenBuilding final : public Building<HealthRegenBuildingState, HealthRegenBuildingAsset, HealingBuilding> {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void StartHealing();

    engine::Ref<engine::Text> _text;
};

/// Configures a `HealZoneBuilding`.
class HealZoneBuildingAsset final : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override;

    game::RegenData RegenData;
    engine::Template<CustomEffect> Effect;
};

/// Heals the hero who stands in its zone. The next stay takes up the interval where the last one left it.
class HealZoneBuilding final : public Building<HealZoneBuildingState, HealZoneBuildingAsset, HealingBuilding> {
public:
    void Describe(engine::Fields& fields) override;
    bool CanRegen() const override;

private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void TryAddRegen();

    engine::Ref<PlayerChecker> _playerChecker;
};

}  // namespace game
