#pragma once

namespace game {

/// Lets a window or a full-screen ad keep the game paused. While any hold is taken, `LoadingManager::ResumeGame` leaves
/// time standing, so neither the end of another ad nor the return of focus starts the game behind the window or the ad.
class PauseHold {
public:
    PauseHold() = default;
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;
    ~PauseHold();

    static bool IsAnyTaken();

    bool IsTaken() const { return _isTaken; }

    /// Pauses the game.
    void Take();

    /// Resumes the game unless another hold is taken, also when this one was not.
    void Release();

private:
    void SetTaken(bool isTaken);

    bool _isTaken = false;
};

}  // namespace game
