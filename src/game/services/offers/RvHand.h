#pragma once

#include "game/ui/views/ActivateView.h"

namespace game {

class CycleScaleUpObject;

/// A pulsing hand that points at an offer once that has been up for a moment.
class RvHand final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override { ClearHand(); }

    void ClearHand();

    engine::Ref<CycleScaleUpObject> _scaleUpObject;  ///< On the hand itself.
    float _showDelay = 0;                            ///< Unscaled seconds.
    engine::TaskHandle _pendingShow;
};

}  // namespace game
