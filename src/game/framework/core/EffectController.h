#pragma once

#include "game/framework/core/CustomEffect.h"
#include "game/framework/core/Singleton.h"

namespace game {

struct CustomEffectData;

/// Places one-shot effects.
class EffectController final : public Singleton<EffectController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Null for an empty template. `position` is in the world; without a parent the effect stands at the top.
    CustomEffect* Spawn(engine::Template<CustomEffect> customEffect, engine::Ref<engine::Transform> parent,
                        engine::Vec3 position);

    /// Null, with an error line, when `data` lacks its effect or its spawn point.
    CustomEffect* Spawn(const CustomEffectData& data);

private:
    engine::Ref<engine::Transform> _parent;
};

}  // namespace game
