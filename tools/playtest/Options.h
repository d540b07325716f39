#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace playtest {

/// What the command line asks for.
struct Options {
    static const char* const Usage;

    /// Throws `std::invalid_argument` with what is wrong.
    static Options Parse(std::span<char* const> arguments);

    std::uint64_t seed = 1;
    double minutes = 180;
    double restartEvery = 0;       ///< Seconds; 0 for never.
    std::string contentDirectory;  ///< Empty for the shipped content.
    std::string shotsDirectory;
    int screenWidth = 540;
    int screenHeight = 960;
    std::string preferencesFile;
    bool watchesVideos = false;
    bool isMonkey = false;
};

}  // namespace playtest
