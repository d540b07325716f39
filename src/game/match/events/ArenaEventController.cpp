/*
 * Builds one event per hazard record, then on each frame advances them all and counts down to the
 * next attempt to start one. An attempt picks by weight among the ready events, and only if none
 * is active. Init fills both the event list and the condition that OnFrame asks first.
 */
#include "game/match/events/ArenaEventController.h"

#include "engine/content/Fields.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void ArenaEventController::Describe(engine::Fields& fields) {
    fields.Optional("_useCooldawn", _useCooldawn);
    fields.Optional("_useAfterCannonCooldawn", _useAfterCannonCooldawn);
    fields.Optional("_activateCondition", _activateCondition);
    fields.Optional("_arenaEventDatas", _arenaEventDatas);
}

void ArenaEventController::Init() {
    _conditionSubscriber.Init(_activateCondition, {}, {}, {}, true);
    _tryToUseTime = _useCooldawn;
    for (const auto& data : _arenaEventDatas) {
        if (data) _arenaEvents.push_back(data->CreateArenaEvent());
    }
}

const ArenaEvent* ArenaEventController::ActiveEvent() const {
    for (const auto& event : _arenaEvents) {
        if (event->IsActivate()) return event.get();
    }
    return nullptr;
}

void ArenaEventController::OnFrame(float deltaTime) {
    // While the condition is not ready everything stands still, the countdown as well as a hazard
    // already running.
    if (!_conditionSubscriber.IsReady()) return;
    for (const auto& event : _arenaEvents) event->DoUpdate(deltaTime);

    _tryToUseTime -= deltaTime;
    if (_tryToUseTime > 0) return;
    // With the defaults, an attempt that falls due during a shot is tried again after 5 seconds
    // instead of 10.
    if (CannonShotController::Instance().IsDuringShot()) {
        _tryToUseTime = _useAfterCannonCooldawn;
        return;
    }
    _tryToUseTime = _useCooldawn;
    TryStartEvent();
}

void ArenaEventController::OnDestroy() {
    for (const auto& event : _arenaEvents) event->Clear(true);
}

void ArenaEventController::TryStartEvent() {
    // The countdown has already been restarted, so an attempt refused here costs a whole
    // _useCooldawn.
    if (ActiveEvent() != nullptr) return;

    std::vector<ArenaEvent*> candidates;
    for (const auto& event : _arenaEvents) {
        if (event->IsReady()) candidates.push_back(event.get());
    }
    if (!candidates.empty()) Helper::GetRandomByWeight(candidates)->Activate();
}

}  // namespace game
