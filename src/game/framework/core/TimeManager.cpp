/*
 * Relates the wall clock to moments kept in the saved state: the last match, the install and the
 * launches. Some queries also write: whatever asks for the days since the install fixes the
 * install date if none is stored yet.
 */
#include "game/framework/core/TimeManager.h"

#include <ctime>

#include "engine/core/Time.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

}  // namespace

std::int64_t TimeManager::Timestamp() {
    return ConvertUtil::Saturate<std::int64_t>(engine::WallClock::Now());
}

std::int64_t TimeManager::GetTimestamp(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time - EpochStart).count();
}

bool TimeManager::HasMatch() {
    const MatchState& match = Facade::State().MatchState;
    // Saturation keeps a very large saved time from wrapping into the past. The end is exclusive:
    // a last time of 1000 with a duration of 600 holds up to 1599.
    const std::int64_t expiry = ConvertUtil::SaturatingAdd(match.LastTime, Facade::Settings().OfflineMatchDurationTime);
    return !match.IsFinished && Timestamp() < expiry;
}

std::int64_t TimeManager::InstallDate() {
    std::int64_t& installDate = Facade::State().StatisticState.InstallDate;
    // Zero stands for a date not yet recorded.
    if (installDate == 0) installDate = Timestamp();
    return installDate;
}

int TimeManager::GetInstallDateInFormatInt() {
    const std::time_t installDate = InstallDate();
    std::tm local{};
    if (localtime_r(&installDate, &local) == nullptr) return 0;
    // The sum is formed as a double, so an extreme year saturates rather than overflows. Year 126,
    // month 0 and day 31 give 20260131.
    return ConvertUtil::Saturate<int>((local.tm_year + 1900.0) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
}

bool TimeManager::IsRet1() {
    return DaysSinceInstall() == 1;
}

void TimeManager::SetTimeProperties() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::DaysSinceInstall, DaysSinceInstall());

    // Every round of the properties counts one more, so a launch whose analytics come up counts twice: the figures
    // reported so far were counted that way.
    int& launchCount = Facade::State().StatisticState.LaunchCount;
    launchCount = ConvertUtil::SaturatingAdd(launchCount, 1);
    AnalyticsController::SetUserProperty(ProxyAnalytics::LaunchCount, launchCount);
}

// Counts full periods of 86400 seconds, not calendar days: 86399 seconds after the install is
// still day 0, and 86400 is day 1.
int TimeManager::DaysSinceInstall() {
    const std::int64_t installDate = InstallDate();
    const std::int64_t days = ConvertUtil::SaturatingSubtract(Timestamp(), installDate) / SecondsPerDay;
    return ConvertUtil::Saturate<int>(static_cast<double>(days));
}

}  // namespace game
