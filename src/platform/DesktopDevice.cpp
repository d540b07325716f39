/*
 * Answers for the machine through SDL, the C++ locale library and the list of network interfaces.
 * Region and decimal separator are read once, in the constructor, so a later change of locale goes
 * unnoticed, while reachability is worked out anew on each call.
 */
#include "platform/DesktopDevice.h"

#include <locale>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::string RegionOfLocale() {
    // SDL returns one allocated array, ended by an entry with a null language, and the caller
    // frees it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
        // The first locale with a country wins: "en" followed by "de_AT" gives "AT".
        if (locale->country != nullptr) return locale->country;
    }
    return "";
}

char DecimalSeparatorOfLocale() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // The environment names a locale that is not installed.
    }
}

}  // namespace

DesktopDevice::DesktopDevice() : _region(RegionOfLocale()), _decimalSeparator(DecimalSeparatorOfLocale()) {}

bool DesktopDevice::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, ::freeifaddrs);
    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        // Judged by interface flags alone; nothing is sent.
        if ((each->ifa_flags & IFF_RUNNING) != 0 && (each->ifa_flags & IFF_LOOPBACK) == 0) return true;
    }
    return false;
}

void DesktopDevice::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("the link could not be opened: {}", SDL_GetError());
}

}  // namespace platform
