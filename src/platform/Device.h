#pragma once

#include <string>

#include "engine/core/Service.h"

namespace platform {

/// What the game asks of the machine it runs on. As it stands, this class is a machine that touches nothing outside
/// the process, which suits tests and tools; `DesktopDevice` is the real one.
class Device : public engine::Service<Device> {
public:
    Device() = default;
    virtual ~Device() = default;

    /// False on a device, which the desktop program counts as.
    bool IsEditor() const;

    /// The two-letter region of the user's locale; empty when it has none.
    virtual std::string Region() const { return ""; }

    /// What the user's locale writes between the whole part of a number and its decimals.
    virtual char DecimalSeparator() const { return '.'; }

    virtual bool IsInternetReachable() const { return false; }

    /// Opens an http or https address in the browser and logs "Opening link: <url>". Anything else is refused.
    void OpenUrl(const std::string& url);

    /// There is no store to rate the game in, so this only logs "Rate dialog shown".
    void ShowRateDialog();

    std::string PersistentDataPath() const;
    std::string TemporaryCachePath() const;

private:
    virtual void OpenInBrowser(const std::string& /*url*/) {}
};

}  // namespace platform
