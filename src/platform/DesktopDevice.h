#pragma once

#include "platform/Device.h"

namespace platform {

/// The computer that the game really runs on.
class DesktopDevice final : public Device {
public:
    DesktopDevice();

    std::string Region() const override { return _region; }
    char DecimalSeparator() const override { return _decimalSeparator; }

    /// Some network interface other than the loopback is up.
    bool IsInternetReachable() const override;

private:
    void OpenInBrowser(const std::string& url) override;

    std::string _region;
    char _decimalSeparator;
};

}  // namespace platform
