/*
 * Adds the spawn spot, which must be given, and the effect and show, which may be left out, to the
 * fields of the base building.
 */
#include "game/economy/spawning/SpawningBuilding.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEffect.h"
#include "game/combat/visuals/GunMorpherSequence.h"

namespace game {

void SpawningBuilding::Describe(engine::Fields& fields) {
    AbstractBuilding::Describe(fields);
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Optional("_spawnEffect", _spawnEffect);
    fields.Optional("_spawnEffectSequence", _spawnEffectSequence);
}

}  // namespace game
