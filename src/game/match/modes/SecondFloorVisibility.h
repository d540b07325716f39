#pragma once

#include "game/ui/views/ActivateView.h"

namespace game {

/// Shows a piece of the base's second floor only while the hero is up there.
class SecondFloorVisibility final : public ActivateView {
private:
    void OnInit() override;

    void UpdateVisibility();
};

}  // namespace game
