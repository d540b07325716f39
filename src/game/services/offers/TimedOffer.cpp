#include "game/services/offers/TimedOffer.h"

#include "engine/content/Fields.h"

namespace game {

namespace {

void Restart(WaitTimeLogic& timer, float seconds) {
    timer.Clear();
    timer.SetMaxWaitTime(seconds);
    timer.Start();
}

}  // namespace

void TimedOffer::Describe(engine::Fields& fields) {
    fields.Optional("_lifeTimeButton", _lifeTimeButton);
    fields.Optional("_cooldown", _cooldown);
}

void TimedOffer::Start() {
    Restart(_waitTimeLogic, _lifeTimeButton);
}

void TimedOffer::Finish() {
    Withdraw();
    CoolDownFor(_cooldown);
}

void TimedOffer::CoolDownFor(float seconds) {
    Restart(_cooldownLogic, seconds);
}

void TimedOffer::UpdateLife(float deltaTime) {
    _waitTimeLogic.TryUpdateWait(deltaTime, [this] { Finish(); });
}

void TimedOffer::UpdateCooldown(float deltaTime) {
    _cooldownLogic.TryUpdateWait(deltaTime);
}

}  // namespace game
