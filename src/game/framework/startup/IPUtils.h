#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// Finds out whether the player must be asked for consent to data processing.
class IPUtils {
public:
    /// What the game reads of the lookup service's reply.
    struct IpCountryInfo {
        std::string country;
    };

    static constexpr std::array<std::string_view, 31> GDPRTwoLetterCountries{
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO"};

    /// Blocks while it looks the country up. Whenever it cannot tell, the answer is yes.
    static bool IsGDPRCountry();
};

}  // namespace game
