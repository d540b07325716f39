#include "game/framework/conditions/BaseLevelAsset.h"

#include "engine/content/Fields.h"

namespace game {

void BaseLevelAsset::Describe(engine::Fields& fields) {
    fields.Required("_levelData", _levelData);
}

}  // namespace game
