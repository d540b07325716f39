/*
 * Keeps two separate waits, one for the life of an offer and one for the pause, which the owner
 * must update every frame.
 */
#include "game/services/offers/TimedOffer.h"

#include "engine/content/Fields.h"

namespace game {

void TimedOffer::Describe(engine::Fields& fields) {
    fields.Optional("_lifeTimeButton", _lifeTimeButton);
    fields.Optional("_cooldown", _cooldown);
}

void TimedOffer::Start() {
    _waitTimeLogic.Restart(_lifeTimeButton);
}

void TimedOffer::Finish() {
    Withdraw();
    CoolDownFor(_cooldown);
}

void TimedOffer::CoolDownFor(float seconds) {
    _cooldownLogic.Restart(seconds);
}

void TimedOffer::UpdateLife(float deltaTime) {
    // Running out takes the same path as being taken, so the pause starts here too.
    _waitTimeLogic.TryUpdateWait(deltaTime, [this] { Finish(); });
}

void TimedOffer::UpdateCooldown(float deltaTime) {
    _cooldownLogic.TryUpdateWait(deltaTime);
}

}  // namespace game
