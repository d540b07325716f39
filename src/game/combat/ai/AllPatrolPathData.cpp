/*
 * Gives a walker a random one of its side's least used routes. The PatrolPath handed out copies
 * the route but shares its user count. That count rises when the walker calls Select, not here, so
 * two requests without a Select between them see the same counts.
 */
#include "game/combat/ai/AllPatrolPathData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/framework/helpers/Helper.h"

namespace game {

std::vector<const PatrolPathData*> PatrolPathDataSelector::GetDatasWithMinUserCount() const {
    std::vector<const PatrolPathData*> quietest;
    for (const PatrolPathData& route : _datas) {
        // Counts of 2, 1, 3, 1 keep the first, drop it for the second, pass over the third and add
        // the fourth.
        if (!quietest.empty() && route.UserCount() < quietest.front()->UserCount()) quietest.clear();
        if (quietest.empty() || route.UserCount() == quietest.front()->UserCount()) quietest.push_back(&route);
    }
    return quietest;
}

void SidePatrolPathData::Describe(engine::Fields& fields) {
    fields.Required("Side", Side);
    fields.Optional("_patrolPathDatas", _patrolPathDatas);
}

void AllPatrolPathData::Describe(engine::Fields& fields) {
    fields.Optional("Datas", Datas);
}

// The pointers lead into Datas and hold only while it stays unchanged.
std::vector<const PatrolPathData*> AllPatrolPathData::GetQuietestRoutes(CloneSide side) const {
    const auto entry = std::ranges::find(Datas, side, &SidePatrolPathData::Side);
    if (entry == Datas.end()) return {};
    return entry->PatrolPathDataSelector().GetDatasWithMinUserCount();
}

std::optional<PatrolPath> AllPatrolPathData::GetPath(CloneSide side) const {
    if (const auto routes = GetQuietestRoutes(side); !routes.empty()) return PatrolPath(*Helper::Random(routes));
    engine::Log::Error("Not found patrolPath by side = {}", engine::NameOf(side));
    return std::nullopt;
}

}  // namespace game
