/*
 * Reads the authored level table and finds the top of it.
 */
#include "game/framework/conditions/BaseLevelAsset.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {

void BaseLevelAsset::Describe(engine::Fields& fields) {
    fields.Required("_levelData", _levelData);
}

// Rows need not be in rising order: Default 1 with rows 2, 5, 3 gives 5. Without rows the result
// is Default.
int BaseLevelAsset::HighestLevel() const {
    int highest = _levelData.Default;
    for (const auto& row : _levelData.Datas) highest = std::max(highest, row.New);
    return highest;
}

}  // namespace game
