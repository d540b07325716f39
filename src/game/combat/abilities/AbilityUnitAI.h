#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace game {

class Ability;
class AbilityData;
class IAbilityUnitData;

/// Plays one ability at a time. Whenever that stops, the first of the list that is available comes next.
class AbilityUnitAI {
public:
    engine::Event<> OnCurrentAbilityChanged;
    engine::Event<> OnAttackAnim;
    engine::Event<> OnEndAttackAnim;

    AbilityUnitAI();
    ~AbilityUnitAI();

    /// The records outlive this driver.
    void Init(const std::vector<std::shared_ptr<AbilityData>>& datas, std::shared_ptr<IAbilityUnitData> data);

    /// Prepares every ability and plays the first.
    void PostInit();

    IAbilityUnitData& Data() const { return *_data; }
    const Ability* CurrentAbility() const { return _currentAbility; }

    void DoUpdate(float deltaTime);

    /// As the unit is destroyed.
    void Clear();

private:
    void PlayNext();

    Ability* _currentAbility = nullptr;  ///< Null while none is available.
    std::vector<std::unique_ptr<Ability>> _abilities;
    std::shared_ptr<IAbilityUnitData> _data;
    bool _isPrepared = false;
};

}  // namespace game
