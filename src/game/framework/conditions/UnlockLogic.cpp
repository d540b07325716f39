#include "game/framework/conditions/UnlockLogic.h"

#include "game/framework/bootstrap/DestroyController.h"
#include "game/framework/conditions/ConditionManager.h"

namespace game {

void UnlockStepper::Begin(ConditionList rows, std::function<void()> onUnlock) {
    _rows = std::move(rows);
    _isInit = true;
    _onUnlock = std::move(onUnlock);
    DestroyController::Instance().AddClearObject(*this);
    _subscription = ConditionManager::OnConditionUpdated.Subscribe([this] { Step(); });
    Step();
}

void UnlockStepper::Clear() {
    _subscription.End();
}

void UnlockStepper::Step() {
    const int lastIndex = static_cast<int>(_rows.size()) - 1;
    bool hasReached = false;
    while (_currentIndex < lastIndex) {
        const int next = _currentIndex + 1;
        const bool holds = ConditionExtensions::IsSafeReady(_rows[next]);

        // Testing a condition can raise a broadcast of its own, which may have stepped on already.
        if (_currentIndex >= next) continue;
        if (!holds) break;
        _currentIndex = next;
        hasReached = true;
    }
    // A copy, since the callback may destroy this logic.
    if (const std::function<void()> onUnlock = _onUnlock; hasReached && onUnlock) {
        const engine::Life life = GetLife();
        onUnlock();
        if (!life.IsAlive()) return;
    }
    if (_currentIndex == lastIndex) Clear();
}

}  // namespace game
