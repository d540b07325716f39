/*
 * Shows a time label and a progress bar during a reload and hides both otherwise. The time comes
 * in as text, while the progress is pulled from the source given to `Init`.
 */
#include "game/economy/kinds/MiningObjectBuildingView.h"

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/economy/buildings/IGetProgress.h"
#include "game/economy/kinds/SaleView.h"
#include "game/ui/bars/ProgressBarUI.h"

namespace game {

void MiningObjectBuildingView::Describe(engine::Fields& fields) {
    fields.Required("_progressBarUI", _progressBarUI);
    fields.Required("_timeText", _timeText);
}

void MiningObjectBuildingView::UpdateView(bool isDuringReload, const std::string& timeText) {
    ShowTimeText(*_timeText, isDuringReload, timeText);
    // Returns before `_getProgress` is touched, so the progress is read only during a reload.
    if (!isDuringReload) return _progressBarUI->Hide();
    _progressBarUI->Show();
    _progressBarUI->SetValue(_getProgress->GetProgress(), 1);
}

}  // namespace game
