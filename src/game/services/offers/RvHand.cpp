/*
 * Shows the hand a set delay after the view is shown, and takes it away at once on hiding.
 */
#include "game/services/offers/RvHand.h"

#include "engine/content/Fields.h"
#include "game/ui/views/CycleScaleUpObject.h"

namespace game {

void RvHand::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_scaleUpObject", _scaleUpObject);
    fields.Optional("_showDelay", _showDelay);
}

void RvHand::OnShow() {
    // Drops a show that is still pending, so showing twice restarts the delay.
    ClearHand();
    const auto showHand = [this] {
        _scaleUpObject->Owner().SetActive(true);
        _scaleUpObject->StartCycleScaleUpAndDown();
    };
    // Unscaled time lets the hand appear even while the game is paused.
    _pendingShow = CallAfter(_showDelay, showHand, engine::Clock::Unscaled);
}

void RvHand::ClearHand() {
    _scaleUpObject->ClearScaleUpAndDown();
    _scaleUpObject->Owner().SetActive(false);
    _pendingShow.Stop();
}

}  // namespace game
