#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace support {

/// Keeps the log of a test. When it ends, the test fails for every error line that was not taken.
class TestLog final : public engine::LogSink {
public:
    ~TestLog() override;

    void Write(engine::LogLevel level, std::string_view message) override;

    /// Accepts the error lines so far that contain `text`, and says how many there were.
    [[nodiscard]] int TakeErrors(std::string_view text);

    /// Accepts all error lines so far, and returns them.
    [[nodiscard]] std::vector<std::string> TakeErrors();

    /// The debug, information and warning lines that contain `text`, oldest first.
    std::vector<std::string> Lines(std::string_view text = "") const;
    int Count(std::string_view text) const { return static_cast<int>(Lines(text).size()); }
    void ForgetLines() { _lines.clear(); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
};

}  // namespace support
