/*
 * Reads the settings that buff kinds share from authored content and reports buffs whose ids
 * clash. Subclasses with settings of their own call these methods first and then add to them.
 */
#include "game/match/buffs/BuffAsset.h"

#include <algorithm>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/core/AssetsManager.h"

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

void BuffAsset::Check(engine::Mistakes& mistakes) const {
    // The asset itself is skipped by address, or its own id would count as a duplicate. Ids have
    // to differ because saved records are looked up by id.
    const auto hasSameId = [this](const BuffAsset* other) { return other != this && other->Id == Id; };
    if (std::ranges::any_of(AssetsManager::BuffAssets(), hasSameId)) {
        mistakes.Add(Source(), "another buff has the id \"{}\"", Id);
    }
}

}  // namespace game
