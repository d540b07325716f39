/*
 * Places a death zone on the hero when the buff starts and destroys it when the buff ends.
 */
#include "game/match/buffs/DeathZoneBuff.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/combat/hero/Player.h"
#include "game/match/events/DeathZone.h"

namespace game {

void DeathZoneBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Optional("DeathZonePrefab", DeathZonePrefab);
    fields.Optional("DeathZoneData", DeathZoneData);
}

DeathZoneBuff::DeathZoneBuff(const DeathZoneBuffAsset& asset, std::shared_ptr<BuffState> state)
    : TimedBuff(asset, std::move(state)), _deathZoneBuffAsset(asset) {}

void DeathZoneBuff::Apply() {
    // Without a prefab the buff still counts as active, but _deathZone stays empty, which is why
    // Deactivate tests it.
    if (!_deathZoneBuffAsset.DeathZonePrefab) return engine::Log::Error("DeathZoneBuff: DeathZonePrefab is null");
    // Being a child of the hero's transform, the zone moves along with the hero.
    _deathZone = _deathZoneBuffAsset.DeathZonePrefab.Place({.parent = Hero().GetTransform()});
    _deathZone->Init(_deathZoneBuffAsset.DeathZoneData);
}

void DeathZoneBuff::Deactivate() {
    if (_deathZone) _deathZone->Owner().Destroy();
}

}  // namespace game
