#pragma once

#include "engine/scene/Template.h"

namespace engine {
class Fields;
}

namespace game {

class CustomEffect;

/// How much of each hit a target returns to its attacker.
struct ReflectDamageData {
    float ReflectDamageMultiplier = 0;  ///< Off at 0 or below.
    float Delay = 0;
    engine::Template<CustomEffect> Effect{};  ///< Shown on the attacker during the delay.

    void Describe(engine::Fields& fields);
};

}  // namespace game
