/*
 * Checks a hint's condition on each `TryStart` and passes the hint to `BaseInfoController` once it
 * holds.
 */
#include "game/ui/hud/StartBaseInfoLogic.h"

#include <utility>

#include "game/ui/hud/BaseInfoController.h"

namespace game {

void StartBaseInfoLogic::Init(BaseInfoData data) {
    _data = std::move(data);
}

void StartBaseInfoLogic::TryStart() {
    if (_isStarted || !_data.CanShow || !_data.CanShow()) return;
    _isStarted = true;
    // A copy is passed, so the hint is still here after `Clear`.
    BaseInfoController::Instance().AddData(_data);
}

}  // namespace game
