#pragma once

#include "game/ui/views/ActivateView.h"

namespace game {

/// Shows a piece of the base's second floor only while the hero is up there.
class SecondFloorVisibility final : public ActivateView {
public:
    /// It may hold looks only: whatever is below it stops existing while the hero is downstairs.
    void Check(engine::Mistakes& mistakes) const override;

private:
    void OnInit() override;

    void UpdateVisibility();
};

}  // namespace game
