/*
 * Keeps the run's clock, prints notable moments with their time, and queues a picture name for
 * each until it is due. Chores are looked up here by name to see whether their rest is over.
 */
#include "playtest/Diary.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace playtest {

void Diary::Tell(const std::string& moment, double secondsToPicture) {
    fmt::print("{} {}\n", Stamp(':'), moment);

    std::string name = Stamp('m') + "-" + moment;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '-');
    // Keyed by due time, so names come out in that order, and moments due together are all kept.
    _pictures.emplace(_now + secondsToPicture, name);
}

void Diary::Meet(const std::string& kind, double secondsToPicture) {
    if (_met.insert(kind).second) Tell("first " + kind, secondsToPicture);
}

std::vector<std::string> Diary::TakeDuePictures() {
    std::vector<std::string> names;
    while (!_pictures.empty() && _pictures.begin()->first <= _now) {
        names.push_back(std::move(_pictures.extract(_pictures.begin()).mapped()));
    }
    return names;
}

bool Diary::IsDue(const std::string& chore) const {
    const auto dueTime = _dueTimes.find(chore);
    return dueTime == _dueTimes.end() || dueTime->second <= _now;
}

std::string Diary::Stamp(char separator) const {
    // Fractions are cut off: 125.9 seconds give "02:05".
    const auto seconds = static_cast<int>(_now);
    return fmt::format("{:02}{}{:02}", seconds / 60, separator, seconds % 60);
}

}  // namespace playtest
