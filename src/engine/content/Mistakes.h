#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/content/Authored.h"

namespace engine {

/// Collects what is wrong with the content as `file:line: message` lines, each once, and logs them as errors.
class Mistakes {
public:
    template <class... Args>
    void Add(const Location& where, fmt::format_string<Args...> format, Args&&... args) {
        AddMessage(where, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Reports a number that must exceed a floor, such as hit points that must be above 0.
    template <class Number>
    void RequireAbove(const Location& where, std::string_view name, Number value, Number floor) {
        if (!(value > floor)) Add(where, "{} must be above {}, not {}", name, floor, value);
    }

    /// Reports a number below a floor, such as a multiplier that may be 0 but not negative.
    template <class Number>
    void RequireAtLeast(const Location& where, std::string_view name, Number value, Number floor) {
        if (!(value >= floor)) Add(where, "{} must be at least {}, not {}", name, floor, value);
    }

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    void AddMessage(const Location& where, const std::string& message);

    std::vector<std::string> _lines;
};

}  // namespace engine
