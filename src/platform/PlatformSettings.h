#pragma once

#include <string>

#include "engine/content/Authored.h"

namespace platform {

/// Addresses, keys and switches of the world outside the game. The keys are credentials: never log them.
class PlatformSettings final : public engine::Asset {
public:
    /// The asset at the resource path "PlatformSettings", or the defaults when there is none.
    static const PlatformSettings& Current();

    void Describe(engine::Fields& fields) override;

    /// Makes the game behave as it does inside an editor: placeholder ad windows, and no analytics providers.
    bool IsEditor = false;

    /// A service whose root answers with `{"country": "XX"}`. Without one, nothing leaves the machine.
    std::string CountryLookupUrl;

    std::string ProductAnalyticsApiKey;
    std::string AttributionDeveloperKey;
};

}  // namespace platform
