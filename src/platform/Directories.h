#pragma once

#include <string>

namespace platform {

/// "$XDG_DATA_HOME/copyhold", by default under ~/.local/share. It may not exist yet.
std::string DataDirectory();

/// "$XDG_CACHE_HOME/copyhold", by default under ~/.cache. It may not exist yet.
std::string CacheDirectory();

/// A new, empty directory that is removed with all in it, for runs that must not touch the player's files.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace platform
