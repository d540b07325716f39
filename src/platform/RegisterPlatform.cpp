/*
 * Adds the platform settings and the two ad views to the registry, so that content can name them.
 */
#include "platform/RegisterPlatform.h"

#include "engine/content/Registry.h"
#include "platform/PlatformSettings.h"
#include "platform/ads/AdViews.h"

namespace platform {

void RegisterPlatform(engine::Registry& registry) {
    registry.Add<PlatformSettings>();
    registry.Add<AdBanner>();
    registry.Add<AdCard>();
}

}  // namespace platform
