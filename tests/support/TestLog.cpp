/*
 * Sorts log lines into errors and the rest, and turns the errors still held at destruction into
 * test failures.
 */
#include "support/TestLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr std::size_t MostErrorsShown = 20;

// Keeps only a view of the text, which must outlive the predicate. An empty text is found in every
// line.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

TestLog::~TestLog() {
    // Cuts a flood of errors short; a single one is enough to fail the test.
    _errors.resize(std::min(_errors.size(), MostErrorsShown));
    for (const std::string& error : _errors) ADD_FAILURE() << "unexpected error line: " << error;
}

void TestLog::Write(engine::LogLevel level, std::string_view message) {
    (level == engine::LogLevel::Error ? _errors : _lines).emplace_back(message);
}

int TestLog::TakeErrors(std::string_view text) {
    // Erasing is what accepts a line: the destructor no longer finds it.
    return static_cast<int>(std::erase_if(_errors, Containing(text)));
}

std::vector<std::string> TestLog::TakeErrors() {
    return std::exchange(_errors, {});
}

std::vector<std::string> TestLog::Lines(std::string_view text) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(_lines, std::back_inserter(lines), Containing(text));
    return lines;
}

}  // namespace support
