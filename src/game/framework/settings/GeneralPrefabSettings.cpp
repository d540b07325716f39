/*
 * Ties the five canvas templates to their field names in the authored content, all of them as
 * required, so none of them counts as optional.
 */
#include "game/framework/settings/GeneralPrefabSettings.h"

#include "engine/content/Fields.h"

namespace game {

void GeneralPrefabSettings::Describe(engine::Fields& fields) {
    fields.Required("ResourceCounterCanvasPrefab", ResourceCounterCanvasPrefab);
    fields.Required("HealthBarCanvasPrefab", HealthBarCanvasPrefab);
    fields.Required("EnemyHealthBarCanvasPrefab", EnemyHealthBarCanvasPrefab);
    fields.Required("DroneHealthBarCanvasPrefab", DroneHealthBarCanvasPrefab);
    fields.Required("BossHealthBarCanvasPrefab", BossHealthBarCanvasPrefab);
}

}  // namespace game
