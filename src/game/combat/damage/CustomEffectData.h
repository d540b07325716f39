#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace engine {
class Fields;
}

namespace game {

class CustomEffect;

/// An effect and where to show it.
struct CustomEffectData {
    engine::Template<CustomEffect> Effect{};
    engine::Ref<engine::Transform> SpawnPoint{};
    engine::Ref<engine::Transform> Parent{};  ///< Optional.

    void Describe(engine::Fields& fields);

    /// Whether both the effect and the spawn point are set.
    bool Validate(bool withError) const;
};

/// One of the effects of a cannon strike, repeated at an interval.
struct AoeEffectData : CustomEffectData {
    float Delay = 0;
    float RepeatTime = 1;
    int RepeatCount = 1;

    void Describe(engine::Fields& fields);
};

}  // namespace game
