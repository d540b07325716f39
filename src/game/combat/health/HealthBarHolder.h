#pragma once

#include "engine/core/Ref.h"

namespace game {

class HealthBar;

class IGetCurrentHp {
public:
    virtual float CurrentHp() const = 0;

protected:
    ~IGetCurrentHp() = default;
};

class IGetMaxHp {
public:
    virtual float MaxHp() const = 0;

protected:
    ~IGetMaxHp() = default;
};

/// Links hit points to their bar on the screen, and decides when that kind of bar shows.
class HealthBarHolder {
public:
    /// Without a bar.
    HealthBarHolder() = default;

    /// The two readers are the `Health` that is going to keep this holder.
    HealthBarHolder(engine::Ref<game::HealthBar> healthBar, bool isCloneHealthBar, bool isBossHealthBar,
                    const IGetCurrentHp& getCurrentHp, const IGetMaxHp& getMaxHp);

    engine::Ref<game::HealthBar> HealthBar() const { return _healthBar; }

    void UpdateHealthBar() const;

    /// Shows a clone's or a node's bar for a while.
    void UpdateEnemyHealthBar() const;

private:
    engine::Ref<game::HealthBar> _healthBar;
    bool _isCloneHealthBar = false;
    bool _isBossHealthBar = false;
    const IGetCurrentHp* _getCurrentHp = nullptr;
    const IGetMaxHp* _getMaxHp = nullptr;
};

}  // namespace game
