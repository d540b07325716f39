#include "engine/content/Mistakes.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mistakes::AddMessage(const Location& where, const std::string& message) {
    std::string line = fmt::format("{}:{}: {}", where.file != nullptr ? *where.file : "content", where.line, message);
    if (std::ranges::find(_lines, line) != _lines.end()) return;
    Log::Write(LogLevel::Error, line);
    _lines.push_back(std::move(line));
}

}  // namespace engine
