/*
 * Builds conditions out of other conditions: a negation, an any-of and an all-of. Each one asks
 * its parts again on every call and stores no result, so nesting them works to any depth. The two
 * list kinds share the null-tolerant tests of ConditionExtensions.
 */
#include "game/framework/conditions/CombinedConditions.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {

namespace {

// An empty entry counts as ready, so a single one would make an Or hold for good, while an And
// would just pass over it.
void CheckNoGaps(const ConditionData& combined, const ConditionList& conditions, engine::Mistakes& mistakes) {
    if (std::ranges::find(conditions, nullptr) != conditions.end()) {
        mistakes.Add(combined.Source(), "_conditions has an empty entry");
    }
}

}  // namespace

void FailedConditionData::Describe(engine::Fields& fields) {
    fields.Required("_conditionData", _conditionData);
}

bool FailedConditionData::IsReady() const {
    // Relies on the required field being filled, as there is no null test here or in the texts
    // below.
    return !_conditionData->IsReady();
}

std::string FailedConditionData::GetTextCondition() const {
    return "Failed " + _conditionData->GetTextCondition();
}

std::string FailedConditionData::GetExtendedTextCondition() const {
    return "Failed " + _conditionData->GetExtendedTextCondition();
}

void OrConditionData::Describe(engine::Fields& fields) {
    fields.Optional("_conditions", _conditions);
}

void OrConditionData::Check(engine::Mistakes& mistakes) const {
    CheckNoGaps(*this, _conditions, mistakes);
    // Any of none is never ready.
    if (_conditions.empty()) mistakes.Add(Source(), "an OrConditionData without _conditions never holds");
}

bool OrConditionData::IsReady() const {
    return std::ranges::any_of(_conditions, ConditionExtensions::IsSafeReady);
}

void AndConditionData::Describe(engine::Fields& fields) {
    fields.Optional("_conditions", _conditions);
}

void AndConditionData::Check(engine::Mistakes& mistakes) const {
    CheckNoGaps(*this, _conditions, mistakes);
}

bool AndConditionData::IsReady() const {
    // With no conditions this is true, the opposite of an empty Or, which is why Check reports
    // only gaps.
    return ConditionExtensions::IsAllCompleted(_conditions);
}

}  // namespace game
