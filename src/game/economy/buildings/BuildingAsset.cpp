#include "game/economy/buildings/BuildingAsset.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/items/UniqueId.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void BuildingAsset::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("DisplayName", DisplayName);
    fields.Optional("Sprite", Sprite);
    fields.Optional("SaveBuildingType", SaveBuildingType);
    fields.Optional("Cost", Cost);
    fields.Optional("ShowPlaceConditions", ShowPlaceConditions);
    fields.Optional("LockPlaceCondition", LockPlaceCondition);
    fields.Optional("HideAllConditions", HideAllConditions);
    fields.Optional("IncomePerSecondInstance", IncomePerSecondInstance);
}

void BuildingAsset::Check(engine::Mistakes& mistakes) const {
    CheckUniqueId(*this, mistakes);
    if (SaveBuildingType == game::SaveBuildingType::None) {
        mistakes.Add(Source(), "SaveBuildingType must be Always or Match");
    }
}

bool BuildingAsset::IsHideAll() const {
    return !HideAllConditions.empty() && ConditionExtensions::IsAllCompleted(HideAllConditions);
}

}  // namespace game
