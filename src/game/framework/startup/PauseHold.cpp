/*
 * Counts the taken holds in one global number, which a hold changes only when its own flag flips;
 * Release restarts time once that number is 0.
 */
#include "game/framework/startup/PauseHold.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace game {

namespace {

engine::Global<int> takenCount;

}  // namespace

PauseHold::~PauseHold() {
    SetTaken(false);
}

bool PauseHold::IsAnyTaken() {
    return *takenCount > 0;
}

void PauseHold::Take() {
    SetTaken(true);
    engine::Time::SetScale(0);
}

void PauseHold::Release() {
    SetTaken(false);
    if (!IsAnyTaken()) engine::Time::SetScale(1);
}

void PauseHold::SetTaken(bool isTaken) {
    // Two calls of Take count once, so one Release undoes both.
    if (_isTaken == isTaken) return;
    _isTaken = isTaken;
    *takenCount += isTaken ? 1 : -1;
}

}  // namespace game
