/*
 * Shows how far a building place is paid. The price arrives as an argument, while the fill is
 * asked of the progress source given to Init.
 */
#include "game/economy/places/BuildingPlaceView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/economy/buildings/IGetProgress.h"
#include "game/economy/items/ItemInstance.h"
#include "game/ui/bars/ProgressBarUI.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

void BuildingPlaceView::Describe(engine::Fields& fields) {
    fields.Required("_progressBar", _progressBar);
    fields.Required("_icon", _icon);
    fields.Required("_priceText", _priceText);
    fields.Required("_scaleUpObject", _scaleUpObject);
}

void BuildingPlaceView::Init(engine::Ref<const IGetProgress> buildingProgress, const engine::Sprite* icon,
                             const ItemAsset* costItemAsset, double left) {
    _buildingProgress = buildingProgress;
    _costItemAsset = costItemAsset;
    _icon->SetSprite(icon);
    UpdateView(left);
}

void BuildingPlaceView::UpdateView(double left) {
    // The source must have updated its own count before this call, or the bar would lag behind the
    // price. The maximum is 1 because progress is a share.
    _progressBar->SetValue(_buildingProgress->GetProgress(), 1);
    _priceText->SetText(ItemInstance(_costItemAsset, left).ToStringWithIcon());
}

}  // namespace game
