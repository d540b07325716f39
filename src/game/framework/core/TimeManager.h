#pragma once

#include <chrono>
#include <cstdint>

namespace game {

/// The time of day in whole Unix seconds, as every saved moment has it.
class TimeManager {
public:
    using DateTime = std::chrono::system_clock::time_point;

    static constexpr DateTime EpochStart{};

    static std::int64_t Timestamp();
    static std::int64_t GetTimestamp(DateTime time);

    /// The saved match is neither finished nor expired.
    static bool HasMatch();

    /// The first call fixes it.
    static std::int64_t InstallDate();

    /// The local date of the install, such as 20260131.
    static int GetInstallDateInFormatInt();

    /// It is the day after the install.
    static bool IsRet1();

    /// Every call counts one more launch: it runs with each round of the user properties.
    static void SetTimeProperties();

private:
    static int DaysSinceInstall();
};

}  // namespace game
