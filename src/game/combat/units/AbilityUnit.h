#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/combat/abilities/AbilityUnitAI.h"
#include "game/combat/units/Unit.h"

namespace game {

enum class TeleportDestinationType;

/// A unit that is driven by a list of abilities: a boss or the drone.
class AbilityUnit : public Unit {
public:
    void Describe(engine::Fields& fields) override;

    /// Plays the first ability. The factory calls it once the hit points are set, as some abilities depend on them.
    void PostInit() { _unitAI.PostInit(); }

    /// Null while none is available.
    const Ability* CurrentAbility() const { return _unitAI.CurrentAbility(); }

    void AttackAnim() final { _unitAI.OnAttackAnim.Raise(); }
    void EndAttackAnim() final { _unitAI.OnEndAttackAnim.Raise(); }

protected:
    /// Makes `data` this unit's, puts the equipment on and creates the abilities.
    void SetUp(const std::shared_ptr<IAbilityUnitData>& data, engine::Template<Armor> armor, const WeaponList& weapons);

    /// Reports the triggers of the abilities that an armour cannot play.
    void CheckTriggers(const Armor& armor, engine::Mistakes& mistakes) const;

    /// Reports the abilities that only other units can have, which this one would refuse as it is made.
    void CheckKinds(bool (AbilityData::*isForOthersOnly)() const, std::string_view others,
                    engine::Mistakes& mistakes) const;

    const std::vector<std::shared_ptr<AbilityData>>& AbilityDatas() const { return _abilityDatas; }

    void OnFrame(float deltaTime) override { _unitAI.DoUpdate(deltaTime); }
    void Clear() override;

private:
    std::vector<std::shared_ptr<AbilityData>> _abilityDatas;
    AbilityUnitAI _unitAI;
};

}  // namespace game
