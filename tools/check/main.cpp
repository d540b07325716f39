// copyhold-check [DIR]: loads all content and prints every mistake as `file:line: message`.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/Content.h"
#include "engine/Application.h"
#include "engine/content/Library.h"
#include "engine/core/Log.h"

namespace {

/// Mistakes arrive as error lines.
class Report final : public engine::LogSink {
public:
    // Counts the errors as it prints them, since the count decides the exit code. Other levels are
    // dropped.
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level != engine::LogLevel::Error) return;
        fmt::print("{}\n", message);
        ++count;
    }

    int count = 0;
};

// A content directory below the working directory goes before the app's own.
std::string DefaultDirectory() {
    return std::filesystem::is_directory("content") ? "content" : app::ContentDirectory();
}

int Check(const std::string& directory) {
    // Made before the application and destroyed after it, so that it is there for whatever loading
    // reports.
    Report report;
    const engine::Application application({.contentDirectory = directory}, app::MakeRegistry());
    engine::Library& library = engine::Library::Current();
    library.CheckAll();
    // The summary goes to stderr, which leaves nothing but the mistakes on stdout.
    fmt::print(stderr, "{} files checked, {} mistakes\n", library.PathsIn("").size(), report.count);
    return report.count == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 when there are no mistakes, 1 for mistakes or an exception, and 2 for too many
// arguments.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::fputs("usage: copyhold-check [DIR]\n", stderr);
        return 2;
    }
    try {
        return Check(argc == 2 ? argv[1] : DefaultDirectory());
    } catch (const std::exception& failure) {
        engine::Log::Print(engine::LogLevel::Error, failure.what());
        return 1;
    }
}
