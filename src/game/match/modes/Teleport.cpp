#include "game/match/modes/Teleport.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/IPositionHolder.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/core/Facade.h"
#include "game/match/modes/TeleportBeacon.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/bars/ProgressBarUI.h"

namespace game {

void Teleport::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_toPoint", _toPoint);
    fields.Optional("_showConditions", _showConditions);
    fields.Required("_teleportDestinationType", _teleportDestinationType);
    fields.Optional("_fromEffect", _fromEffect);
    fields.Optional("_toEffect", _toEffect);
    fields.Required("_progressBarUI", _progressBarUI);
}

void Teleport::OnInit() {
    _showSubscriber.Init(
        _showConditions, [this] { Hide(); }, [this] { Show(); }, {}, true);
    _progressBarUI->Hide();
}

void Teleport::OnOverlapBegin(engine::Collider& other) {
    auto* beacon = other.Owner().Find<TeleportBeacon>();
    if (beacon == nullptr) return;
    if (beacon->IsPlayer()) return StartHold(*beacon);
    Move(*beacon);
}

void Teleport::OnOverlapEnd(engine::Collider& other) {
    if (_playerBeacon && other.Owner().Find<TeleportBeacon>() == _playerBeacon.Get()) EndHold();
}

void Teleport::OnFrame(float deltaTime) {
    if (!_playerBeacon) return;
    const float holdTime = Facade::Settings().PlayerTeleportTime;
    _currentPlayerTeleportTime += deltaTime;
    _progressBarUI->SetValue(_currentPlayerTeleportTime, holdTime);
    if (_currentPlayerTeleportTime >= holdTime) EndHold();
}

void Teleport::StartHold(TeleportBeacon& playerBeacon) {
    _playerBeacon = playerBeacon;
    _currentPlayerTeleportTime = 0;
    _progressBarUI->Show();
    _progressBarUI->SetValue(0, Facade::Settings().PlayerTeleportTime);
}

void Teleport::EndHold() {
    if (!_playerBeacon) return;
    if (_currentPlayerTeleportTime >= Facade::Settings().PlayerTeleportTime) {
        Move(*_playerBeacon);
        ProxyAnalytics::SendPlayerTeleport(_teleportDestinationType);
    }
    _progressBarUI->Hide();
    _playerBeacon = nullptr;
    _currentPlayerTeleportTime = 0;
}

void Teleport::Move(TeleportBeacon& beacon) {
    UnitData& unit = *beacon.Unit().Data();
    unit.PositionHolder().SetPosition(_toPoint->Position());
    unit.SetTeleportDestinationType(_teleportDestinationType);
    if (_fromEffect) _fromEffect->Play();
    if (_toEffect) _toEffect->Play();
    OnTeleported.Raise(beacon);
}

}  // namespace game
