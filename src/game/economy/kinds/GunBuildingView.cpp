/*
 * Shows the gun's price while a shot is ready and the countdown while it is not, both chosen by
 * the one `canShot` flag. The muzzle effect is separate and played on request.
 */
#include "game/economy/kinds/GunBuildingView.h"

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/core/EffectController.h"

namespace game {

void GunBuildingView::Describe(engine::Fields& fields) {
    SaleView::Describe(fields);
    fields.Required("_timeText", _timeText);
    fields.Optional("_muzzleEffectData", _muzzleEffectData);
}

void GunBuildingView::UpdateView(bool canShot, bool hasItems, const std::string& timeText) {
    ShowTimeText(*_timeText, !canShot, timeText);
    ShowSale(canShot, hasItems);
}

void GunBuildingView::PlayMuzzleEffect() const {
    // The effect is optional content, so it is validated before the spawn.
    if (_muzzleEffectData.Validate(false)) EffectController::Instance().Spawn(_muzzleEffectData);
}

}  // namespace game
