/*
 * Runs one playtest from the command line and turns its outcome into the exit code: 0 for a pass,
 * 1 for a failed run or an exception, 2 for a mistaken command line.
 */
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    playtest::Options options;
    try {
        // Leaves out argv[0], the program's own name.
        options = playtest::Options::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "{}\n{}", mistake.what(), playtest::Options::Usage);
        return 2;
    }

    try {
        return playtest::Playtest(options).Run() ? 0 : 1;
    } catch (const std::exception& failure) {
        engine::Log::Print(engine::LogLevel::Error, failure.what());
        return 1;
    }
}
