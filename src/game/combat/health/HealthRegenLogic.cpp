#include "game/combat/health/HealthRegenLogic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "game/combat/health/Health.h"
#include "game/combat/health/ICanRegen.h"
#include "game/combat/units/IGetTeleportDestinationType.h"
#include "game/framework/core/EffectController.h"
#include "game/ui/floating/DamageViewUI.h"

namespace game {

void HealthRegenLogic::Init(Health& health,
                            std::shared_ptr<const IGetTeleportDestinationType> getTeleportDestinationType,
                            const RegenData& regenData, const ICanRegen& canRegen,
                            engine::Ref<engine::Transform> showHealPoint, const CustomEffectData& effectData) {
    _health = health.shared_from_this();
    _getTeleportDestinationType = std::move(getTeleportDestinationType);
    _canRegen = &canRegen;
    _showHealPoint = showHealPoint;
    _effectData = effectData;
    SetRegenData(regenData);
}

void HealthRegenLogic::DoUpdate(float deltaTime) {
    if (!_canRegen->CanRegen()) return;
    _regenLogic.TryUpdateWait(deltaTime, [this] {
        // A negative count can kill, and the death can end the buff that owns this logic.
        const engine::Ref<HealthRegenLogic> self = this;
        Heal();
        if (self) Restart();
    });
}

void HealthRegenLogic::Restart() {
    _regenLogic.SetMaxWaitTime(_regenData.RegenTime);
    _regenLogic.Start();
}

void HealthRegenLogic::SetRegenData(const RegenData& regenData) {
    _regenData = regenData;
    Restart();
}

void HealthRegenLogic::Heal() {
    if (!_regenData.HealsIn(_getTeleportDestinationType->TeleportDestinationType())) return;

    const engine::Ref<HealthRegenLogic> self = this;
    _health->Add(_regenData.RegenCount);
    if (self) ShowHeal();
}

void HealthRegenLogic::ShowHeal() const {
    if (!_showHealPoint || _regenData.RegenCount <= 0 || _health->IsDie() || _health->IsFullHp()) return;
    DamageViewUI::Instance().ShowDamage(_showHealPoint->Position(), std::ceil(_regenData.RegenCount), false);
    if (_effectData.Effect) EffectController::Instance().Spawn(_effectData);
}

void HealthRegenList::Add(HealthRegenLogic& logic) {
    _logics.emplace_back(logic);
}

void HealthRegenList::Remove(const HealthRegenLogic& logic) {
    // The gap is closed by the next tick, so that one under way keeps its place.
    for (engine::Ref<HealthRegenLogic>& entry : _logics) {
        if (entry.Get() == &logic) entry = nullptr;
    }
}

bool HealthRegenList::Contains(const HealthRegenLogic& logic) const {
    return std::ranges::any_of(_logics, [&](const auto& entry) { return entry.Get() == &logic; });
}

void HealthRegenList::DoUpdate(float deltaTime) {
    std::erase_if(_logics, [](const auto& entry) { return !entry; });
    for (std::size_t index = 0; index < _logics.size(); ++index) {
        if (HealthRegenLogic* logic = _logics[index].Get()) logic->DoUpdate(deltaTime);
    }
}

}  // namespace game
