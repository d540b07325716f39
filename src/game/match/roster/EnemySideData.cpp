/*
 * Binds the scene references of one rival to their content names; all of them are required, so a
 * side has no optional parts.
 */
#include "game/match/roster/EnemySideData.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/match/enemies/EnemySpawner.h"

namespace game {

void EnemySideData::Describe(engine::Fields& fields) {
    fields.Required("EnemySpawner", EnemySpawner);
    fields.Required("Base", Base);
    fields.Required("NameText", NameText);
    fields.Required("CloneSideIcon", CloneSideIcon);
}

}  // namespace game
