#pragma once

#include "game/framework/conditions/UnlockLogic.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// The level of the base. It is not saved: every scene works it out again from the saved progress.
class BaseLevelController final : public Singleton<BaseLevelController> {
public:
    void Init();

    /// May be asked before `Init`.
    int GetLevel();

private:
    UnlockLogic<int> _unlockLogic;
};

}  // namespace game
