/*
 * Declares a view whose visibility follows the game mode.
 */
#pragma once

#include "game/match/modes/GameMode.h"
#include "game/ui/views/ActivateView.h"

namespace game {

class BuyPotionPanel;

/// The window of mode Bar.
class BarPanel final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

private:
    // Replaces the base's start-up, so OnInit is not run for this panel.
    void OnCreate() override;

    void OnModeUpdated(GameMode mode);

    engine::Ref<BuyPotionPanel> _buyPotionPanel;
};

}  // namespace game
