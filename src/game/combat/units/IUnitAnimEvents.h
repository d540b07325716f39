#pragma once

namespace game {

/// The two moments that an attack animation reports.
class IUnitAnimEvents {
public:
    /// The blow lands.
    virtual void AttackAnim() = 0;

    /// The swing is over.
    virtual void EndAttackAnim() = 0;

protected:
    ~IUnitAnimEvents() = default;
};

}  // namespace game
