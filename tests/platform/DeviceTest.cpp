/*
 * Replaces the opening of the browser with a list, to see which addresses Device lets through.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Device.h"
#include "support/TestLog.h"

namespace platform {
namespace {

class DeviceWithBrowser final : public Device {
public:
    std::vector<std::string> opened;

private:
    void OpenInBrowser(const std::string& url) override { opened.push_back(url); }
};

TEST(Device, OpensOnlyWebAddresses) {
    const support::TestLog log;
    DeviceWithBrowser device;
    for (const char* url :
         {"https://example.org/a", "file:///etc/passwd", "", "--help", "http://example.org", "httpx"}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.opened, testing::ElementsAre("https://example.org/a", "http://example.org"));
    // Two of the six addresses pass; each of the others is logged, including "httpx", which merely
    // begins like a web address.
    EXPECT_EQ(log.Count("not opening"), 4);
}

}  // namespace
}  // namespace platform
