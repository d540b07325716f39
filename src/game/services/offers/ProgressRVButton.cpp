/*
 * Adds an optional progress bar to the rewarded button. A button without one accepts SetProgress
 * and ignores it, so callers need no check.
 */
#include "game/services/offers/ProgressRVButton.h"

#include "engine/content/Fields.h"
#include "game/ui/bars/ProgressBarUI.h"

namespace game {

void ProgressRVButton::Describe(engine::Fields& fields) {
    RVButton::Describe(fields);
    fields.Optional("_progressBar", _progressBar);
}

void ProgressRVButton::SetProgress(float currentValue, float maxValue) {
    if (_progressBar) _progressBar->SetValue(currentValue, maxValue);
}

}  // namespace game
