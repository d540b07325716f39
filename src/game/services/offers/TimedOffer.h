#pragma once

#include "game/framework/helpers/WaitTimeLogic.h"

namespace engine {
class Fields;
}  // namespace engine

namespace game {

/// The clock of an offer on the HUD: it stays for a while, and a pause follows whether it was taken or ran out.
class TimedOffer {
public:
    explicit TimedOffer(float cooldown) : _cooldown(cooldown) {}

    /// Adds its two fields to those of its owner.
    void Describe(engine::Fields& fields);

    bool IsRunning() const { return _waitTimeLogic.IsWait(); }
    bool IsCoolingDown() const { return _cooldownLogic.IsWait(); }
    float Age() const { return _waitTimeLogic.CurrentWaitTime(); }
    float LifeTime() const { return _lifeTimeButton; }

    /// Gives the offer its whole life, also when it is running already.
    void Start();

    /// Ends it without a pause.
    void Withdraw() { _waitTimeLogic.Clear(); }

    /// Ends it and starts the pause.
    void Finish();
    void CoolDownFor(float seconds);

    void UpdateLife(float deltaTime);
    void UpdateCooldown(float deltaTime);

private:
    float _lifeTimeButton = 60;
    float _cooldown;
    WaitTimeLogic _waitTimeLogic;
    WaitTimeLogic _cooldownLogic;
};

}  // namespace game
