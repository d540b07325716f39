/*
 * Compares running totals from the saved statistics with authored thresholds and words them as
 * goals. Each test reads the state anew and includes the threshold itself, so a total equal to it
 * is enough. The texts put the threshold through NumberFormatUtils and do not show the current
 * total.
 */
#include "game/framework/conditions/StatisticConditions.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

void ReachedCountConditionData::Describe(engine::Fields& fields) {
    fields.Optional("_count", _count);
}

bool ReachedCountConditionData::IsReady() const {
    // _total is a pointer to a member and picks which total of the state is read. A count left at
    // 0 holds as soon as the total is 0 or more.
    return Facade::State().StatisticState.*_total >= _count;
}

std::string ReachedCountConditionData::GetTextCondition() const {
    return fmt::format("Reach {} {}", NumberFormatUtils::General(_count), _unit);
}

void ReachedBuyBuffCountConditionData::Describe(engine::Fields& fields) {
    fields.Required("_buffAsset", _buffAsset);
    fields.Optional("_count", _count);
}

bool ReachedBuyBuffCountConditionData::IsReady() const {
    // A buff without an entry gives null, which must be ruled out before reading the number; thus
    // even a count of 0 needs an entry.
    const double* bought = Facade::State().StatisticState.BuffCounts.Find(_buffAsset->Id);
    return bought != nullptr && *bought >= _count;
}

std::string ReachedBuyBuffCountConditionData::GetTextCondition() const {
    return fmt::format("Reach {} buff {}", NumberFormatUtils::General(_count), _buffAsset->Id);
}

void TotalTimeInGameConditionData::Describe(engine::Fields& fields) {
    fields.Optional("_time", _time);
}

bool TotalTimeInGameConditionData::IsReady() const {
    // Both sides are in seconds.
    return Facade::State().StatisticState.TotalTimeInGameInSeconds >= _time;
}

std::string TotalTimeInGameConditionData::GetTextCondition() const {
    return "TotalTimeInGameInSeconds " + NumberFormatUtils::General(_time);
}

}  // namespace game
