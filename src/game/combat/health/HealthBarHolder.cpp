#include "game/combat/health/HealthBarHolder.h"

#include "game/ui/bars/EnemyHealthBar.h"

namespace game {

HealthBarHolder::HealthBarHolder(engine::Ref<game::HealthBar> healthBar, bool isCloneHealthBar, bool isBossHealthBar,
                                 const IGetCurrentHp& getCurrentHp, const IGetMaxHp& getMaxHp)
    : _healthBar(healthBar),
      _isCloneHealthBar(isCloneHealthBar),
      _isBossHealthBar(isBossHealthBar),
      _getCurrentHp(&getCurrentHp),
      _getMaxHp(&getMaxHp) {}

void HealthBarHolder::UpdateHealthBar() const {
    if (!_healthBar) return;
    const float current = _getCurrentHp->CurrentHp();
    const float max = _getMaxHp->MaxHp();
    _healthBar->SetValue(current, max);

    if (_isCloneHealthBar) {
        if (current <= 0) _healthBar->Hide();
    } else if (!_isBossHealthBar) {
        current == max ? _healthBar->Hide() : _healthBar->Show();
    }
}

void HealthBarHolder::UpdateEnemyHealthBar() const {
    auto* bar = _isCloneHealthBar ? dynamic_cast<EnemyHealthBar*>(_healthBar.Get()) : nullptr;
    if (bar == nullptr) return;
    const float current = _getCurrentHp->CurrentHp();
    bar->SetValue(current, _getMaxHp->MaxHp());
    bar->OnDamage(current > 0);
}

}  // namespace game
