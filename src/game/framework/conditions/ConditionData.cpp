/*
 * Gives conditions their default progress and texts, and tests them singly or as a list, with null
 * counting as ready.
 */
#include "game/framework/conditions/ConditionData.h"

#include <algorithm>

namespace game {

// A yes-or-no progress; a condition that can count further overrides it.
int ConditionData::GetCurrentProgress() const {
    return IsReady() ? 1 : 0;
}

std::string ConditionData::GetCurrentProgressText() const {
    return std::to_string(GetCurrentProgress());
}

std::string ConditionData::GetExtendedTextCondition() const {
    return GetTextCondition();
}

// An empty list is completed too.
bool ConditionExtensions::IsAllCompleted(const ConditionList& conditions) {
    return std::ranges::all_of(conditions, IsSafeReady);
}

bool ConditionExtensions::IsSafeReady(const std::shared_ptr<ConditionData>& conditionData) {
    return !conditionData || conditionData->IsReady();
}

}  // namespace game
