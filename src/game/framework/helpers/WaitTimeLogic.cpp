/*
 * Counts up towards a set length while waiting, and resets itself once that length is reached.
 */
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

void WaitTimeLogic::Clear() {
    _isWait = false;
    _maxWaitTime = 0;
    _currentWaitTime = 0;
}

bool WaitTimeLogic::TryUpdateWait(float delta, const std::function<void()>& onEnd) {
    if (!_isWait) return false;
    _currentWaitTime += delta;
    if (_maxWaitTime <= _currentWaitTime) {
        // Clearing first lets `onEnd` call Restart without the new wait being wiped. Time beyond
        // the length is dropped.
        Clear();
        if (onEnd) onEnd();
    }
    return true;
}

float WaitTimeLogic::GetProgress() const {
    // 3 of 4 seconds give 0.75. A length of 0 is never divided by, and a stopped wait reads 0 even
    // though its time is kept.
    return _isWait && _maxWaitTime > 0 ? _currentWaitTime / _maxWaitTime : 0;
}

}  // namespace game
