#pragma once

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/combat/ai/AllPatrolPathData.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/framework/core/Singleton.h"

namespace game {

class ITargetData;
class UnitData;
enum class TeleportDestinationType;

/// The scene's combatants by side: the hero, the clones and the bosses. Sides are visited in the order they were first
/// mentioned, and a side's units in the order they were added.
class CloneController final : public Singleton<CloneController> {
public:
    using Units = std::vector<std::shared_ptr<UnitData>>;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// The bootstrap's call; reaching the singleton is all it takes.
    void Init() {}

    const AllPatrolPathData& PathData() const { return _pathData; }

    void AddUnit(std::shared_ptr<UnitData> unit);
    void RemoveUnit(const UnitData& unit);

    // These three include units that are dead but still listed.
    int GetCount(CloneSide side, CloneTargetType targetType);
    int GetAoeBossAttackCount();
    Units GetUnits(TeleportDestinationType destination) const;

    /// The nearest living unit of another side on the arena, or null when it is further than the detection distance.
    /// Among equals the later one wins. `withPrecision` compares by colliders, not by positions.
    UnitData* TryGetNearestEnemy(const UnitData& main, float detectDistance, bool checkAngle, float angle,
                                 bool withPrecision) const;
    UnitData* TryGetNearestEnemy(const UnitData& main, bool checkAngle = false, float angle = 0) const;

    std::vector<std::shared_ptr<ITargetData>> TryGetEnemiesInCone(const UnitData& main, float detectDistance,
                                                                  float angle) const;

private:
    template <class Visit>
    void ForEachEnemy(const UnitData& main, Visit visit) const;

    AllPatrolPathData _pathData;
    engine::OrderedMap<CloneSide, Units> _units;
};

}  // namespace game
