#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/combat/ai/PatrolPath.h"
#include "game/combat/units/CloneSide.h"

namespace game {

/// Finds the quietest of some routes, so that a side's soldiers spread over all of them.
class PatrolPathDataSelector {
public:
    explicit PatrolPathDataSelector(std::span<const PatrolPathData> datas) : _datas(datas) {}

    std::vector<const PatrolPathData*> GetDatasWithMinUserCount() const;

private:
    std::span<const PatrolPathData> _datas;
};

/// The routes of one side.
class SidePatrolPathData {
public:
    CloneSide Side = CloneSide::None;

    void Describe(engine::Fields& fields);

    game::PatrolPathDataSelector PatrolPathDataSelector() const {
        return game::PatrolPathDataSelector(_patrolPathDatas);
    }

private:
    std::vector<PatrolPathData> _patrolPathDatas;
};

/// The routes of all sides.
struct AllPatrolPathData {
    std::vector<SidePatrolPathData> Datas;

    void Describe(engine::Fields& fields);

    /// The least used of the side's routes; all of them while nobody walks any.
    std::vector<const PatrolPathData*> GetQuietestRoutes(CloneSide side) const;

    /// A path over one of the side's least used routes. Logs an error when the side has none.
    std::optional<PatrolPath> GetPath(CloneSide side) const;
};

}  // namespace game
