/*
 * Turns effect requests into placed objects. The overload for effect data validates it, then
 * relies on the template overload for the placing.
 */
#include "game/framework/core/EffectController.h"

#include "engine/content/Fields.h"
#include "game/combat/damage/CustomEffectData.h"

namespace game {

void EffectController::Describe(engine::Fields& fields) {
    fields.Optional("_parent", _parent);
}

CustomEffect* EffectController::Spawn(engine::Template<CustomEffect> customEffect,
                                      engine::Ref<engine::Transform> parent, engine::Vec3 position) {
    if (!customEffect) return nullptr;
    return &customEffect.Place({.parent = parent, .position = position});
}

CustomEffect* EffectController::Spawn(const CustomEffectData& data) {
    if (!data.Validate(true)) return nullptr;
    // The data's own parent wins over the configured one. Reading the spawn point relies on the
    // validation above.
    return Spawn(data.Effect, data.Parent ? data.Parent : _parent, data.SpawnPoint->Position());
}

}  // namespace game
