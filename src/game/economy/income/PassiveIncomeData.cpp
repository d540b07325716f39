/*
 * Ties the settings of one income pile to their content names; the required ones are those that
 * PassiveIncomeLogic uses without a null check.
 */
#include "game/economy/income/PassiveIncomeData.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/economy/items/ItemAsset.h"

namespace game {

void PassiveIncomeData::Describe(engine::Fields& fields) {
    fields.Required("ItemAsset", ItemAsset);
    fields.Required("PlayerChecker", PlayerChecker);
    fields.Optional("HideObjects", HideObjects);
    fields.Required("Text", Text);
    // Multiplied by the rate to give the capacity: 3 per second over 5 seconds holds 15.
    fields.Optional("MaxTime", MaxTime);
    fields.Required("MaxInfoObject", MaxInfoObject);
    fields.Optional("BaseInfoIcon", BaseInfoIcon);
}

}  // namespace game
