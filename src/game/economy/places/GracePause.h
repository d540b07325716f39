#pragma once

namespace game {

/// The pause before something new starts to charge, so that a hero who happens to stand there is not robbed. Walking
/// in is taken as consent and ends it, except in its very first moment, when the zone is only just noticing the hero.
class GracePause final {
public:
    void Start(float length) { _length = _timeLeft = length; }
    bool IsOver() const { return _timeLeft <= 0; }

    void DoUpdate(float deltaTime) {
        if (!IsOver()) _timeLeft -= deltaTime;
    }

    void OnPlayerEnter() {
        if (_length - _timeLeft >= ShortestPause) _timeLeft = 0;
    }

private:
    static constexpr float ShortestPause = 0.25f;

    float _length = 0;
    float _timeLeft = 0;
};

}  // namespace game
