#pragma once

#include <string>
#include <string_view>

namespace game {

/// Draws, once for each saved state, the two test groups that the ad service is told as targeting keywords.
class ABManager {
public:
    static constexpr std::string_view KeywordABGroupKey = "AB_GROUP:";
    static constexpr std::string_view KeywordADGroupKey = "AD_GROUP:";

    /// "A" or "B".
    static std::string GetOrCreateKeywordABGroup();

    /// "A" to "D".
    static std::string GetOrCreateKeywordADGroup();

    /// Whether the device reports exactly this region.
    static bool IsCountry(std::string_view isoCode);
};

}  // namespace game
