/*
 * Reads a group from the saved state, and draws and stores one if it is absent, so later calls
 * return the same letter.
 */
#include "game/services/ads/ABManager.h"

#include <array>

#include "engine/core/Random.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "platform/Device.h"

namespace game {

namespace {

constexpr std::array ADGroups{"A", "B", "C", "D"};

bool IsMissing(const SavedString& group) {
    return !group || group->empty();
}

}  // namespace

std::string ABManager::GetOrCreateKeywordABGroup() {
    SavedString& group = Facade::State().ABState.KeywordABGroup;
    // The group is a reference into the state, so this assignment is what stores the draw. A draw
    // of 49 gives "A" and 50 gives "B".
    if (IsMissing(group)) group = engine::Random::Range(0, 100) < 50 ? "A" : "B";
    return *group;
}

std::string ABManager::GetOrCreateKeywordADGroup() {
    SavedString& group = Facade::State().ABState.KeywordADGroup;
    if (IsMissing(group)) group = Helper::Random(ADGroups);
    return *group;
}

bool ABManager::IsCountry(std::string_view isoCode) {
    return platform::Device::Current().Region() == isoCode;
}

}  // namespace game
