/*
 * Turns the command line into an Options value in one pass from left to right. Wrong input ends in
 * std::invalid_argument with a message that names the trouble. If an option is repeated, the later
 * value wins.
 */
#include "playtest/Options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace playtest {
namespace {

// The whole text has to be a number: "12x" and an empty text are refused, and so is "nan", which
// fails the comparison with least.
template <class Number>
Number NumberIn(std::string_view text, Number least) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && stop == text.end() && number >= least) return number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number of at least {}", text, least));
}

}  // namespace

const char* const Options::Usage = R"(usage: copyhold-playtest [OPTION]...
A bot plays the game on a simulated clock. The last line printed is the result, as JSON.
  --seed N            one seed gives one run (default 1)
  --minutes M         give up after this much game time (default 180)
  --restart-every S   quit and start the game again every S seconds
  --content DIR       play the content in DIR rather than the shipped content
  --videos            accept rewarded videos
  --monkey            act at random for the whole time, and look for states that cannot be left
  --shots DIR         save a picture of each notable moment
  --size WxH          the size of the screen (default 540x960)
  --preferences FILE  play on this store rather than a throwaway one
)";

// The first argument is already read as an option, so the program's own name has to be left out by
// the caller.
Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        // Moves the same iterator as the loop, so it is called once per option that takes a value.
        // The next argument is taken whatever it looks like: after "--shots", "--videos" would be
        // a folder.
        const auto value = [&]() -> std::string_view {
            if (next == arguments.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
            return *next++;
        };

        if (name == "--seed") {
            options.seed = NumberIn<std::uint64_t>(value(), 0);
        } else if (name == "--minutes") {
            options.minutes = NumberIn(value(), 0.0);
        } else if (name == "--restart-every") {
            options.restartEvery = NumberIn(value(), 1.0);
        } else if (name == "--content") {
            options.contentDirectory = value();
            if (options.contentDirectory.empty()) throw std::invalid_argument("--content needs a folder");
        } else if (name == "--videos") {
            options.watchesVideos = true;
        } else if (name == "--monkey") {
            options.isMonkey = true;
        } else if (name == "--shots") {
            options.shotsDirectory = value();
        } else if (name == "--size") {
            const std::string_view size = value();
            // Split at the first x, so "540x960" gives 540 and 960. Without an x, both parts are
            // the whole text and "600" gives a square of 600.
            options.screenWidth = NumberIn(size.substr(0, size.find('x')), 1);
            options.screenHeight = NumberIn(size.substr(size.find('x') + 1), 1);
        } else if (name == "--preferences") {
            options.preferencesFile = value();
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}", name));
        }
    }
    return options;
}

}  // namespace playtest
