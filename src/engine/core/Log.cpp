/*
 * Sends each message to the newest sink, or to standard error when there is none. Sinks form a
 * chain through `_previous`, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {

LogSink* currentSink = nullptr;

std::string_view PrefixOf(LogLevel level) {
    if (level == LogLevel::Debug) return "debug";
    if (level == LogLevel::Info) return "info";
    return level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (currentSink == nullptr) return Print(level, message);
    // A sink that logs from its own `Write` comes back here and recurses; `Print` avoids that.
    currentSink->Write(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
    const std::string line = fmt::format("{}: {}\n", PrefixOf(level), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

LogSink::LogSink() : _previous(std::exchange(currentSink, this)) {}

LogSink::~LogSink() {
    currentSink = _previous;
}

}  // namespace engine
