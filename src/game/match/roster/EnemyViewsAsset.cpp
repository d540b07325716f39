/*
 * Reads the pool of looks and avatar icons for rivals and checks that both lists are long enough.
 */
#include "game/match/roster/EnemyViewsAsset.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/equipment/Armor.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void EnemyViewData::Describe(engine::Fields& fields) {
    fields.Required("DefaultView", DefaultView);
    fields.Required("BigView", BigView);
}

void EnemyViewsAsset::Describe(engine::Fields& fields) {
    fields.Required("Views", Views);
    fields.Required("AvatarIcons", AvatarIcons);
}

void EnemyViewsAsset::Check(engine::Mistakes& mistakes) const {
    const std::size_t sideCount = Helper::GetEnemySides().size();
    // Views and icons are dealt separately, so each list is tested by itself; with 3 entries for 4
    // sides the deck would start over and repeat one.
    if (Views.size() >= sideCount && AvatarIcons.size() >= sideCount) return;
    mistakes.Add(Source(), "each of the {} enemy sides needs a view and an avatar icon of its own", sideCount);
}

}  // namespace game
