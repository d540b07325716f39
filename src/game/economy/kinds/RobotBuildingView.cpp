/*
 * Extends the sale sign with extra objects that are shown while the sale is open.
 */
#include "game/economy/kinds/RobotBuildingView.h"

#include "engine/content/Fields.h"
#include "game/framework/helpers/TransformExtensions.h"

namespace game {

void RobotBuildingView::Describe(engine::Fields& fields) {
    SaleView::Describe(fields);
    fields.Optional("_additionalBuffView", _additionalBuffView);
}

void RobotBuildingView::UpdateView(bool canBuff, bool hasItems) {
    ShowSale(canBuff, hasItems);
    // Depends on `canBuff` alone, so the goods stay on display for a hero who cannot afford them.
    TransformExtensions::SetActive(_additionalBuffView, canBuff);
}

}  // namespace game
