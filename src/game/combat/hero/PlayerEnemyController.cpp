/*
 * Keeps the list of units that are attacking the hero. Units ask for a place with `TryAdd`, and
 * each frame frees the places of the dead.
 */
#include "game/combat/hero/PlayerEnemyController.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/bootstrap/GameController.h"

namespace game {

void PlayerEnemyController::Describe(engine::Fields& fields) {
    fields.Optional("_maxAttackEnemyCount", _maxAttackEnemyCount);
}

bool PlayerEnemyController::TryAdd(UnitData& unitData, bool isForce) {
    // With a cap of 2 and two entries, a third unit is refused unless forced.
    // `std::cmp_greater_equal` compares the unsigned size with the signed cap correctly.
    if (!isForce && std::cmp_greater_equal(_enemies.size(), _maxAttackEnemyCount)) return false;
    _enemies.push_back(unitData.Shared());
    return true;
}

void PlayerEnemyController::TryRemove(const UnitData& data) {
    std::erase_if(_enemies, [&](const auto& enemy) { return enemy.get() == &data; });
}

void PlayerEnemyController::OnFrame(float /*deltaTime*/) {
    if (_enemies.empty()) return;
    // The hero's death frees every place, living enemies included.
    if (GameController::Instance().Player().Data()->Health().IsDie()) return _enemies.clear();
    std::erase_if(_enemies, [](const auto& enemy) { return enemy->Health().IsDie(); });
}

}  // namespace game
