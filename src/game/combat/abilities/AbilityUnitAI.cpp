/*
 * Builds a unit's abilities from its records and drives them one at a time: each frame it ticks
 * all cooldowns, updates the current ability, and picks a successor if that one has ended. Init
 * has to come before PostInit, and updates do nothing until then. A playing ability is not
 * interrupted; it goes on until its own IsPlay says no.
 */
#include "game/combat/abilities/AbilityUnitAI.h"

#include <utility>

#include "game/combat/abilities/Ability.h"

namespace game {

AbilityUnitAI::AbilityUnitAI() = default;
AbilityUnitAI::~AbilityUnitAI() = default;

void AbilityUnitAI::Init(const std::vector<std::shared_ptr<AbilityData>>& datas,
                         std::shared_ptr<IAbilityUnitData> data) {
    _data = std::move(data);
    for (const auto& record : datas) {
        if (record) _abilities.push_back(record->CreateImplementation(*this));
    }
}

void AbilityUnitAI::PostInit() {
    for (const auto& ability : _abilities) ability->Prepare();
    _isPrepared = true;
    PlayNext();
}

void AbilityUnitAI::DoUpdate(float deltaTime) {
    if (!_isPrepared) return;
    for (const auto& ability : _abilities) ability->UpdateCooldown(deltaTime);
    if (_currentAbility != nullptr) _currentAbility->DoUpdate(deltaTime);
    if (_currentAbility == nullptr || !_currentAbility->IsPlay()) PlayNext();
}

void AbilityUnitAI::Clear() {
    if (_currentAbility != nullptr) _currentAbility->Clear(true);
}

void AbilityUnitAI::PlayNext() {
    // The ended ability is cleared before the list is asked, so the same one can be chosen again
    // with its state reset.
    if (Ability* ended = std::exchange(_currentAbility, nullptr)) ended->Clear(false);

    // Every ability is asked, also after one has said yes, because asking is what makes the attacks re-target.
    for (const auto& ability : _abilities) {
        // IsAvailable stands on the left of &&, since the other way round the short circuit would
        // skip it after the first match.
        if (ability->IsAvailable() && _currentAbility == nullptr) _currentAbility = ability.get();
    }
    if (_currentAbility == nullptr) return;

    OnCurrentAbilityChanged.Raise();
    _currentAbility->Play();
}

}  // namespace game
