/*
 * Supplies the platform settings from an authored asset, or from defaults without one. The fields
 * are optional, so an asset may set some and leave the rest as they are.
 */
#include "platform/PlatformSettings.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/core/Global.h"

namespace platform {
namespace {

// Lives at namespace scope so that Current can return a reference to it.
engine::Global<PlatformSettings> defaults;

}  // namespace

const PlatformSettings& PlatformSettings::Current() {
    const auto* authored = engine::Resources::Load<PlatformSettings>("PlatformSettings");
    return authored != nullptr ? *authored : *defaults;
}

void PlatformSettings::Describe(engine::Fields& fields) {
    fields.Optional("IsEditor", IsEditor);
    fields.Optional("CountryLookupUrl", CountryLookupUrl);
    fields.Optional("ProductAnalyticsApiKey", ProductAnalyticsApiKey);
    fields.Optional("AttributionDeveloperKey", AttributionDeveloperKey);
}

}  // namespace platform
