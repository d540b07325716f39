#pragma once

#include <functional>

#include "game/economy/buildings/IGetProgress.h"

namespace game {

/// A countdown that its owner ticks by hand, in seconds.
class WaitTimeLogic final : public IGetProgress {
public:
    float MaxWaitTime() const { return _maxWaitTime; }
    float CurrentWaitTime() const { return _currentWaitTime; }
    bool IsWait() const { return _isWait; }

    void SetMaxWaitTime(float seconds) { _maxWaitTime = seconds; }

    /// Goes on from the time that was already counted.
    void Start() { _isWait = true; }

    /// Begins a new wait from zero.
    void Restart(float seconds) {
        Clear();
        SetMaxWaitTime(seconds);
        Start();
    }

    /// Stops and keeps the length and the time counted.
    void End() { _isWait = false; }

    void Clear();

    /// True when it was waiting, also on the call that ends the wait. It is cleared before `onEnd` is called.
    bool TryUpdateWait(float delta, const std::function<void()>& onEnd = {});

    float GetProgress() const override;

private:
    float _maxWaitTime = 0;
    float _currentWaitTime = 0;
    bool _isWait = false;
};

}  // namespace game
