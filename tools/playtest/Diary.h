#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The run's clock and what happened in it, kept across restarts of the game.
class Diary {
public:
    /// Seconds since the run began.
    double Now() const { return _now; }
    void Pass(double seconds) { _now += seconds; }

    /// Prints something that is worth knowing about, and wants a picture of it a little later.
    void Tell(const std::string& moment, double secondsToPicture = DefaultDelay);

    /// Tells of it only the first time.
    void Meet(const std::string& kind, double secondsToPicture = DefaultDelay);
    bool HasMet(const std::string& kind) const { return _met.contains(kind); }

    /// The names for the pictures that are due now.
    std::vector<std::string> TakeDuePictures();

    /// A chore that was put off is not due until its time has passed.
    void PutOff(const std::string& chore, double seconds) { _dueTimes[chore] = _now + seconds; }
    bool IsDue(const std::string& chore) const;

private:
    static constexpr double DefaultDelay = 0.6;

    std::string Stamp(char separator) const;

    double _now = 0;
    std::set<std::string> _met;
    std::map<std::string, double> _dueTimes;
    std::multimap<double, std::string> _pictures;
};

}  // namespace playtest
