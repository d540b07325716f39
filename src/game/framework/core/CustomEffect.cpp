/*
 * Starts a placed effect and schedules its removal, so whoever places it need not track it.
 */
#include "game/framework/core/CustomEffect.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEffect.h"

namespace game {

void CustomEffect::Describe(engine::Fields& fields) {
    fields.Optional("_effect", _effect);
    fields.Optional("IsEndless", IsEndless);
    fields.Optional("_lifeTime", _lifeTime);
}

void CustomEffect::OnCreate() {
    if (_effect) {
        _effect->Play();
    } else {
        engine::Log::Error("CustomEffect {} _effect is null", Owner().Name());
    }
    // Without a particle effect even an endless one is removed, so no empty object lingers.
    if (!_effect || !IsEndless) Owner().DestroyAfter(_lifeTime);
}

}  // namespace game
