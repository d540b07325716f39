#pragma once

#include "engine/core/Math.h"

namespace playtest {

class Survey;

/// A spot to walk to, and how close to come.
struct Goal {
    engine::Vec3 position{0};
    bool isOnArena = false;
    float reach = 0.4f;
};

/// Finds the joystick's deflection that takes the hero to a goal: along the navigation mesh, round whatever stands on
/// it, and through a teleport when the goal is in the other area.
class Walker {
public:
    /// Zero once the hero is there.
    static engine::Vec2 Towards(const Survey& survey, Goal goal);

    /// The same, with a step aside whenever the hero gets nowhere.
    engine::Vec2 Steer(const Survey& survey, const Goal& goal, double now);

    static bool IsAt(const Goal& goal);

private:
    engine::Vec3 _lastProgress{0};
    double _lastProgressTime = 0;
    double _sidestepUntil = 0;
    float _sidestepAngle = 80;
};

}  // namespace playtest
