#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log: `debug: `, `info: `, `warning: ` and `error: ` lines on standard error, unless a `LogSink` takes them.
class Log {
public:
    /// For notices that only a developer follows.
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Writes to standard error even while a sink is installed.
    static void Print(LogLevel level, std::string_view message);
};

/// Takes over the log for as long as it exists. Sinks nest: the newest gets the lines.
class LogSink {
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink();

    virtual void Write(LogLevel level, std::string_view message) = 0;

private:
    LogSink* _previous;
};

}  // namespace engine
