#pragma once

#include <memory>
#include <vector>

#include "game/framework/core/Singleton.h"

namespace game {

class UnitData;

/// Caps how many soldiers leave their own fight to gang up on the hero.
class PlayerEnemyController final : public Singleton<PlayerEnemyController> {
public:
    void Describe(engine::Fields& fields) override;

    /// A forced entry is never refused, but counts towards the cap.
    bool TryAdd(UnitData& unitData, bool isForce);
    void TryRemove(const UnitData& data);

private:
    void OnFrame(float deltaTime) override;

    int _maxAttackEnemyCount = 2;
    std::vector<std::shared_ptr<UnitData>> _enemies;
};

}  // namespace game
