#pragma once

#include "game/services/offers/RVButton.h"

namespace game {

class ProgressBarUI;

/// The button of an offer that runs out, with a bar that shows how much of its time is gone.
class ProgressRVButton final : public RVButton {
public:
    void Describe(engine::Fields& fields) override;

    void SetProgress(float currentValue, float maxValue);

private:
    engine::Ref<ProgressBarUI> _progressBar;
};

}  // namespace game
