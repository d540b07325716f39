/*
 * Moves units that touch the pad, which it finds through their TeleportBeacon. OnOverlapBegin
 * splits them: a clone goes straight to Move, while the hero's beacon is kept in _playerBeacon and
 * OnFrame adds up the time. Both a full wait and an early step off the pad lead to EndHold, which
 * decides by the time reached whether the hero moves. Apart from this, Check compares the target
 * point with the arenas of the campaign.
 */
#include "game/match/modes/Teleport.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/IPositionHolder.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/Facade.h"
#include "game/match/modes/Arena.h"
#include "game/match/modes/TeleportBeacon.h"
#include "game/match/quests/QuestAsset.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/bars/ProgressBarUI.h"

namespace game {

namespace {

/// Whether the ground of a scene lies beneath the point: a solid collider whose box spans it across and reaches below.
bool IsOverGround(const engine::Object& scene, engine::Vec3 point) {
    // A box centred at x = 10 with a reach of 5 spans x from 5 to 15, edges included. In height
    // only the underside is compared, so a point inside the box counts as well as one far above
    // it.
    const auto spans = [point](const engine::Collider* collider) {
        if (collider->IsTrigger()) return false;
        const engine::Volume volume = collider->WorldVolume();
        const engine::Vec3 reach = volume.Reach();
        return std::abs(point.x - volume.center.x) <= reach.x && std::abs(point.z - volume.center.z) <= reach.z &&
               volume.center.y - reach.y <= point.y;
    };
    return std::ranges::any_of(scene.FindAllInChildren<engine::Collider>(), spans);
}

}  // namespace

void Teleport::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_toPoint", _toPoint);
    fields.Optional("_showConditions", _showConditions);
    fields.Required("_teleportDestinationType", _teleportDestinationType);
    fields.Optional("_fromEffect", _fromEffect);
    fields.Optional("_toEffect", _toEffect);
    fields.Required("_progressBarUI", _progressBarUI);
}

// The pad sets the area and the position side by side: a unit put down elsewhere than the area it is told it is in
// goes to neither, and a hero sent to the arena onto the base never reaches it. Every arena of the campaign lies where
// all the others do, under the map.
void Teleport::Check(engine::Mistakes& mistakes) const {
    const QuestsAsset* campaign = AssetsManager::QuestsAsset();
    const bool isToArena = _teleportDestinationType == TeleportDestinationType::Arena;
    if (campaign == nullptr || !_toPoint || _teleportDestinationType == TeleportDestinationType::None) return;
    for (const QuestAsset* quest : campaign->QuestAssets) {
        const Arena* arena = quest != nullptr ? quest->FindArena() : nullptr;
        if (arena == nullptr) continue;
        // An arena pad needs ground beneath its point, and any other pad needs none. For a Base
        // pad whose point lies over an arena's ground, true meets false, and that quest gets a
        // mistake.
        if (IsOverGround(arena->Owner().Top(), _toPoint->Position()) == isToArena) continue;
        mistakes.Add(Source(), "the pad sends units to {}, but its _toPoint lies {} the arena {}",
                     engine::NameOf(_teleportDestinationType), isToArena ? "off" : "on", quest->ArenaSceneName);
    }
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
    // Clones may leave the pad while the hero waits, so only the beacon that is being held may end
    // the hold.
    if (_playerBeacon && other.Owner().Find<TeleportBeacon>() == _playerBeacon.Get()) EndHold();
}

void Teleport::OnFrame(float deltaTime) {
    if (!_playerBeacon) return;
    const float holdTime = Facade::Settings().PlayerTeleportTime;
    _currentPlayerTeleportTime += deltaTime;
    _progressBarUI->SetValue(_currentPlayerTeleportTime, holdTime);
    // With a hold time of 2 and frames of 0.5, the fourth frame reaches 2 and ends the hold.
    if (_currentPlayerTeleportTime >= holdTime) EndHold();
}

void Teleport::StartHold(TeleportBeacon& playerBeacon) {
    _playerBeacon = playerBeacon;
    // Time from an earlier visit does not count towards this one.
    _currentPlayerTeleportTime = 0;
    _progressBarUI->Show();
    _progressBarUI->SetValue(0, Facade::Settings().PlayerTeleportTime);
}

void Teleport::EndHold() {
    if (!_playerBeacon) return;
    // The time is tested again because OnOverlapEnd can call this early: at 1.5 of 2 the hero
    // stays where he is, and only the bar and the hold are reset.
    if (_currentPlayerTeleportTime >= Facade::Settings().PlayerTeleportTime) {
        Move(*_playerBeacon);
        ProxyAnalytics::SendPlayerTeleport(_teleportDestinationType);
    }
    _progressBarUI->Hide();
    _playerBeacon = nullptr;
    _currentPlayerTeleportTime = 0;
}

// Serves clones and the hero alike. OnTeleported is raised last, after both the position and the
// area have been set.
void Teleport::Move(TeleportBeacon& beacon) {
    UnitData& unit = *beacon.Unit().Data();
    unit.PositionHolder().SetPosition(_toPoint->Position());
    unit.SetTeleportDestinationType(_teleportDestinationType);
    if (_fromEffect) _fromEffect->Play();
    if (_toEffect) _toEffect->Play();
    OnTeleported.Raise(beacon);
}

}  // namespace game
