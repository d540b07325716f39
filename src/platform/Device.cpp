/*
 * Holds what devices have in common: the editor switch, the check on links and the storage paths.
 * OpenUrl checks and logs an address, then leaves the opening to the virtual OpenInBrowser.
 */
#include "platform/Device.h"

#include "engine/core/Log.h"
#include "platform/Directories.h"
#include "platform/PlatformSettings.h"

namespace platform {

bool Device::IsEditor() const {
    return PlatformSettings::Current().IsEditor;
}

void Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return engine::Log::Warning("not opening \"{}\": it is not an http or https address", url);
    }
    engine::Log::Info("Opening link: {}", url);
    OpenInBrowser(url);
}

void Device::ShowRateDialog() {
    engine::Log::Info("Rate dialog shown");
}

std::string Device::PersistentDataPath() const {
    return DataDirectory();
}

std::string Device::TemporaryCachePath() const {
    return CacheDirectory();
}

}  // namespace platform
