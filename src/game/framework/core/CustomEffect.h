#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class ParticleEffect;
}

namespace game {

/// The top of an effect template: it plays as soon as it is placed and, unless endless, removes itself.
class CustomEffect final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsEndless = false;

private:
    void OnCreate() override;

    engine::Ref<engine::ParticleEffect> _effect;
    float _lifeTime = 1;
};

/// The effect of a hit and where it shows.
struct HitEffectData {
    engine::Ref<engine::Transform> Point{};
    engine::Template<CustomEffect> Effect{};
};

}  // namespace game
