#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace playtest {

class Survey;

/// The only way in which the bot acts on the game: one finger for the joystick and one for taps.
class Hands {
public:
    /// x is right and y is up the screen, at most 1 long.
    void Steer(const Survey& survey, engine::Vec2 deflection);
    void LetGo();

    /// False, and no tap, when something covers the button.
    static bool Tap(const engine::Button& button);

    /// Where the steering finger comes down.
    static engine::Vec2 SteeringSpot();

private:
    std::optional<engine::Vec2> _origin;
};

}  // namespace playtest
