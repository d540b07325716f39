/*
 * Checks that the preferences file survives bad content, a refused write and a killed process.
 * Values are written and read through a new Preferences object each time, so the tests see what is
 * on the disk and not what an object remembers. The last two tests use POSIX resource limits,
 * signals and fork to stop a save midway.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Directories.h"
#include "platform/Preferences.h"
#include "support/TestLog.h"

namespace platform {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void Store(const std::string& value) const {
        Preferences preferences(file);
        preferences.Set("save", value);
        ASSERT_EQ(preferences.Save(), std::nullopt);
    }

    std::optional<std::string> Stored() const { return Preferences(file).Get("save"); }

    static std::string TextOf(const std::string& fileName) {
        std::ifstream input(fileName);
        return {std::istreambuf_iterator<char>(input), {}};
    }

    support::TestLog log;
    const TemporaryDirectory directory;
    // The subfolder does not exist yet, so the first save has to create it.
    const std::string file = directory.Path() + "/copyhold/preferences.json";
};

TEST_F(PreferencesTest, KeepsOneJsonObjectOfStrings) {
    EXPECT_EQ(Stored(), std::nullopt);
    Store("{\"名\":1}");
    EXPECT_EQ(TextOf(file), R"({"save":"{\"名\":1}"})");
    EXPECT_EQ(Stored(), "{\"名\":1}");

    Store("bad \xFF byte");
    // The byte FF cannot occur in UTF-8, so it is stored as the replacement character and the file
    // stays valid JSON.
    EXPECT_EQ(Stored(), "bad \uFFFD byte");
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndNoneIsEverOverwritten) {
    Store("first");
    // A cut text, a value that is no string, an empty file, an array, and a nesting so deep that a
    // recursive parser could exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"save":"cut sh)", ".unreadable"},
        {R"({"save":3})", ".unreadable-2"},
        {"", ".unreadable-3"},
        {"[]", ".unreadable-4"},
        {std::string(200'000, '['), ".unreadable-5"},
    };
    for (const auto& [text, suffix] : cases) {
        std::ofstream(file) << text;
        Store("new");
        EXPECT_EQ(log.TakeErrors("cannot be read"), 1);
        EXPECT_EQ(Stored(), "new");
    }
    // Checked after the whole loop, so a later file that took the name of an earlier one would
    // show.
    for (const auto& [text, suffix] : cases) EXPECT_EQ(TextOf(file + suffix), text) << suffix;
}

TEST_F(PreferencesTest, ADiskThatRefusesTheWriteIsReportedAndLeavesTheOldFile) {
    Store("old");
    Preferences preferences(file);
    preferences.Set("save", std::string(10'000, 'n'));

    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    // Just the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // that one is kept for the way back.
    const rlimit nearlyFull{100, unlimited.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const std::optional<std::string> failure = preferences.Save();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_THAT(failure, testing::Optional(testing::HasSubstr("too large")));
    EXPECT_EQ(Stored(), "old");
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
}

TEST_F(PreferencesTest, AProcessKilledWhileItSavesLeavesAWholeText) {
    constexpr int Kills = 200;
    const std::string texts[] = {std::string(8'000, 'a'), std::string(20'000, 'b')};
    Store(texts[0]);

    std::mt19937 chance(1);
    for (int kill = 0; kill < Kills; ++kill) {
        // Tells the parent when the child is ready: the read returns 0 once both processes have
        // closed the write end, the child doing so after it has loaded the file.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Preferences preferences(file);
            ::close(started[1]);
            // Starts with the other text at every kill and then alternates, so short and long
            // files replace each other.
            for (int round = kill;; ++round) {
                preferences.Set("save", texts[round % 2]);
                // A failed save ends the child without a signal, which the parent's check of the
                // status notices. _exit skips the destructors, so the child does not remove the
                // shared directory.
                if (preferences.Save()) ::_exit(1);
            }
        }
        ::close(started[1]);
        char nothing = 0;
        ASSERT_EQ(::read(started[0], &nothing, 1), 0);
        ::close(started[0]);

        ::usleep(chance() % 10'000);
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::optional<std::string> stored = Stored();
        ASSERT_TRUE(stored == texts[0] || stored == texts[1]) << "after kill " << kill;
    }
}

}  // namespace
}  // namespace platform
