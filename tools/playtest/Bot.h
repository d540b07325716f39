#pragma once

#include <optional>

#include "playtest/Chores.h"
#include "playtest/Hands.h"
#include "playtest/Menus.h"
#include "playtest/Walker.h"

namespace playtest {

/// Plays like a sensible player: follows the tutorial, does its chores on the base, fights or mines on the arena, and
/// comes home when there is something to buy. One bot serves for one map scene; what it remembers is in the diary.
class Bot {
public:
    Bot(Diary& diary, bool watchesVideos)
        : _diary(diary), _watchesVideos(watchesVideos), _menus(diary, watchesVideos) {}

    /// Several times a second.
    void Act(const Survey& survey, const platform::AdStandIn& ads);

    void LetGo() { _hands.LetGo(); }

private:
    Goal ChooseGoal(const Survey& survey);
    std::optional<Goal> FollowTutorial(const Survey& survey);
    std::optional<Goal> DoChores(const Survey& survey);
    bool IsChoreOver();
    static Goal ChooseTarget(const Survey& survey);

    Diary& _diary;
    bool _watchesVideos;
    Hands _hands;
    Menus _menus;
    Walker _walker;

    std::optional<Chore> _chore;
    double _choreSince = 0;
    std::optional<double> _arrivedAt;
    double _lastOnBase = 0;
    bool _isComingHome = false;
};

}  // namespace playtest
