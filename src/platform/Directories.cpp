/*
 * Works out the user's data and cache paths from the environment without creating them. A
 * temporary directory, by contrast, exists from its constructor to its destructor.
 */
#include "platform/Directories.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

/// By the convention, a variable that does not hold an absolute path counts as not set.
std::string UserDirectory(const char* variable, const char* defaultUnderHome) {
    const char* chosen = std::getenv(variable);
    // "/srv/data" gives "/srv/data/copyhold"; a relative "data" falls through to the default.
    if (chosen != nullptr && chosen[0] == '/') return std::string(chosen) + "/copyhold";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/" + defaultUnderHome + "/copyhold";
}

}  // namespace

std::string DataDirectory() {
    return UserDirectory("XDG_DATA_HOME", ".local/share");
}

std::string CacheDirectory() {
    return UserDirectory("XDG_CACHE_HOME", ".cache");
}

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "copyhold-XXXXXX") {
    // mkdtemp fills in the six X's in place, so _path then holds the real name.
    if (::mkdtemp(_path.data()) == nullptr) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error code overload is used because a destructor must not throw.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
