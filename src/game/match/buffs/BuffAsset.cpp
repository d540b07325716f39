#include "game/match/buffs/BuffAsset.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void BuffAsset::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("DisplayName", DisplayName);
    fields.Optional("IsAlways", IsAlways);
    fields.Optional("Duration", Duration);
    fields.Optional("DontUseWithSameType", DontUseWithSameType);
    fields.Optional("Cost", Cost);
    fields.Optional("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Optional("StartCost", StartCost);
    fields.Optional("Icon", Icon);
    fields.Optional("_additionalText", _additionalText);
    fields.Optional("AnalyticsValue", AnalyticsValue);
}

}  // namespace game
