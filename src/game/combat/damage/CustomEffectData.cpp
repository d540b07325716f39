/*
 * Reads effect records from content and tells whether one can be shown. Every field is optional on
 * loading, so a record may stay incomplete until Validate is asked.
 */
#include "game/combat/damage/CustomEffectData.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/framework/core/CustomEffect.h"

namespace game {

void CustomEffectData::Describe(engine::Fields& fields) {
    fields.Optional("Effect", Effect);
    fields.Optional("SpawnPoint", SpawnPoint);
    fields.Optional("Parent", Parent);
}

bool CustomEffectData::Validate(bool withError) const {
    if (Effect && SpawnPoint) return true;
    // One message at most: when both are missing, only the effect is named.
    if (withError) engine::Log::Error("{} is null", Effect ? "SpawnPoint" : "effect");
    return false;
}

void AoeEffectData::Describe(engine::Fields& fields) {
    CustomEffectData::Describe(fields);
    fields.Optional("Delay", Delay);
    fields.Optional("RepeatTime", RepeatTime);
    fields.Optional("RepeatCount", RepeatCount);
}

}  // namespace game
