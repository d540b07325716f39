#pragma once

#include "game/ui/hud/BaseInfoData.h"

namespace game {

/// Raises its owner's hint once, as soon as the hint applies.
class StartBaseInfoLogic {
public:
    void Init(BaseInfoData data);

    /// The owner calls it every frame. It does nothing before `Init`.
    void TryStart();

    /// Allows one more start.
    void Clear() { _isStarted = false; }

private:
    BaseInfoData _data;
    bool _isStarted = false;
};

}  // namespace game
