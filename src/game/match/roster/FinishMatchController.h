#pragma once

#include "game/framework/core/Singleton.h"

namespace game {

/// Marks the saved match as finished and shows the finish window when the mode becomes Finish.
class FinishMatchController final : public Singleton<FinishMatchController> {
public:
    void Prepare();
};

}  // namespace game
