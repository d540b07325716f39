/*
 * Decides by a blocking web lookup of the player's country whether consent must be asked for, and
 * answers yes when the lookup gives nothing usable. A private helper fetches and parses the reply
 * and throws on a bad one; the public method turns that exception into a yes.
 */
#include "game/framework/startup/IPUtils.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/PlatformSettings.h"

namespace game {

namespace {

/// The loading screen stands still meanwhile.
constexpr platform::Http::Limits LookupLimits{std::chrono::seconds(3), 64 * 1024};

IPUtils::IpCountryInfo LookUpCountry() {
    const std::string& url = platform::PlatformSettings::Current().CountryLookupUrl;
    const auto reply = nlohmann::json::parse(platform::Http::Get(url, LookupLimits));
    if (!reply.is_object()) throw std::runtime_error("the reply is no JSON object: " + reply.dump().substr(0, 80));
    const auto country = reply.find("country");
    // A missing or null country becomes an empty string, which the caller counts as yes.
    if (country == reply.end() || country->is_null()) return {};
    return {country->get<std::string>()};
}

}  // namespace

bool IPUtils::IsGDPRCountry() {
    if (!platform::Device::Current().IsInternetReachable()) return true;
    try {
        const std::string country = LookUpCountry().country;
        // The codes are compared exactly, so "DE" gives true and "US" gives false.
        return country.empty() || std::ranges::find(GDPRTwoLetterCountries, country) != GDPRTwoLetterCountries.end();
    } catch (const std::exception& failure) {
        engine::Log::Warning("IsGDPRCountry error = {}", failure.what());
        return true;
    }
}

}  // namespace game
