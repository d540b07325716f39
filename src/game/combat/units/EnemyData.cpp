/*
 * Keeps a unit's target current by listening for its death and its change of area.
 */
#include "game/combat/units/EnemyData.h"

#include "game/combat/health/Health.h"
#include "game/combat/units/UnitData.h"

namespace game {

bool CloneEnemyData::HasEnemy() const {
    const ITargetData* enemy = Enemy();
    if (enemy == nullptr || enemy->Health().IsDie()) return false;
    const UnitData* unit = enemy->AsUnit();
    // A resource node has no area to check, so being alive is enough.
    return unit == nullptr || unit->IsOnArena();
}

void CloneEnemyData::SetEnemy(ITargetData* newEnemy) {
    // The old target's events must end first, or its later death would replace the new target.
    _onEnemyDied.End();
    _onEnemyTeleported.End();
    _enemy.reset();
    if (newEnemy == nullptr) return;

    _enemy = newEnemy->weak_from_this();
    _onEnemyDied = newEnemy->Health().OnDie.Subscribe([this](ITargetData*) { Retarget(); });
    if (UnitData* unit = newEnemy->AsUnit()) {
        _onEnemyTeleported =
            unit->OnTeleportDestinationTypeChanged.Subscribe([this](TeleportDestinationType) { Retarget(); });
    }
}

// Without a search function the slot is simply emptied.
void CloneEnemyData::Retarget() {
    SetEnemy(GetNearestEnemyFunc ? GetNearestEnemyFunc() : nullptr);
}

}  // namespace game
