/*
 * Runs the active buffs and ties them to saved records, which are keyed by asset id in one of two
 * stores. New buffs come in through AddBuff and saved ones through Init; both paths meet in Add,
 * which lists, activates and announces the buff. On each frame TryEndBuffs looks for finished
 * buffs, and TryEndBuff deactivates and unlists them before it sweeps old records from their
 * store.
 */
#include "game/match/buffs/BuffController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/combat/units/CloneFactory.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/match/buffs/CloneBuff.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/buffs/PlayerWeaponBuff.h"
#include "game/match/buffs/RobotBuff.h"

namespace game {

namespace {

// Permanent buffs are kept outside the match state. Record lookups by asset go through here, so
// that writing and reading agree on the store.
BuffsState& StoreOf(const BuffAsset& asset) {
    GameState& state = Facade::State();
    return asset.IsAlways ? state.GeneralBuffsState : state.MatchState.BuffsState;
}

template <class Kind>
bool Is(const BuffAsset& asset) {
    return dynamic_cast<const Kind*>(&asset) != nullptr;
}

/// The robot suit leaves no room for these.
bool IsPlayerBuff(const BuffAsset& asset) {
    return Is<PlayerBuffAsset>(asset) || Is<PlayerWeaponBuffAsset>(asset);
}

// Returns the first match in the order of adding, or null. The test receives the asset, because
// the projection calls Buff::BuffAsset on each entry.
template <class Test>
const BuffAsset* FindAsset(const std::vector<std::shared_ptr<Buff>>& buffs, Test test) {
    const auto found = std::ranges::find_if(buffs, test, &Buff::BuffAsset);
    return found != buffs.end() ? &(*found)->BuffAsset() : nullptr;
}

}  // namespace

void BuffController::Init() {
    // A restored robot suit ends potions, and the sweep that follows must not take records that still wait their turn.
    _isRestoring = true;
    Restore(Facade::State().MatchState.BuffsState);
    Restore(Facade::State().GeneralBuffsState);
    _isRestoring = false;
    // With the flag down, restored buffs that are already finished end now, and their stores are
    // swept.
    TryEndBuffs();
}

void BuffController::AddBuff(const BuffAsset& asset) {
    if (RefusesAsActive(asset)) return;
    BuffsState& store = StoreOf(asset);
    // A record that has run out would end the new buff at once.
    if (!IsInUse(asset)) store.BuffStates.Remove(asset.Id);
    // A leftover record with time on it is handed to the new buff. With an end time of 1000, it is
    // kept at timestamp 999 but replaced by a fresh one at 1000, since IsInUse compares strictly.
    Add(CloneFactory::CreateBuff(&asset, store.TryGetOrCreateNew(asset.Id)));
}

void BuffController::TryEndBuffs() {
    // Ending one buff may end or add others.
    const auto snapshot = _buffs;
    // The copied pointers keep every buff alive during the loop. A buff that has ended meanwhile
    // is skipped by TryEndBuff, and one added meanwhile waits for the next call.
    for (const auto& buff : snapshot) TryEndBuff(buff, false);
}

void BuffController::EndAllPlayerBuffs() {
    const auto snapshot = _buffs;
    for (const auto& buff : snapshot) {
        if (IsPlayerBuff(buff->BuffAsset())) TryEndBuff(buff, true);
    }
}

bool BuffController::CanAddBuff(const BuffAsset& asset) const {
    // The class counts, not the asset: one active potion blocks a different potion too. AddBuff
    // refuses only the same asset, so callers ask here first.
    return !HasBuffByType(typeid(asset)) && !(IsPlayerBuff(asset) && HasRobotBuff());
}

bool BuffController::HasBuff(const BuffAsset& asset) const {
    return FindAsset(_buffs, [&](const BuffAsset& active) { return &active == &asset; }) != nullptr;
}

bool BuffController::HasBuffByType(const std::type_info& assetType) const {
    // typeid matches the exact class, whereas Is also accepts derived ones.
    return FindAsset(_buffs, [&](const BuffAsset& active) { return typeid(active) == assetType; }) != nullptr;
}

bool BuffController::HasPlayerBuff() const {
    return HasBuffByType(typeid(PlayerBuffAsset));
}

bool BuffController::HasRobotBuff() const {
    return FindAsset(_buffs, Is<RobotBuffAsset>) != nullptr;
}

const CloneBuffAsset* BuffController::TryGetActiveCloneBuffAsset() const {
    // The cast holds because the test has already matched the type, and null stays null.
    return static_cast<const CloneBuffAsset*>(FindAsset(_buffs, Is<CloneBuffAsset>));
}

std::optional<std::int64_t> BuffController::TryGetCurrentBuffReloadTime(const BuffAsset& asset) const {
    const auto record = StoreOf(asset).TryGet(asset.Id);
    // This is the stored end time, not the seconds left.
    return record ? std::optional(record->EndTime) : std::nullopt;
}

bool BuffController::IsInUse(const BuffAsset& asset) const {
    // A missing record reads as 0, which is never later than the present. Buffs without an end
    // time are in use only while they are listed.
    return HasBuff(asset) || TryGetCurrentBuffReloadTime(asset).value_or(0) > TimeManager::Timestamp();
}

void BuffController::OnFrame(float /*deltaTime*/) {
    TryEndBuffs();
}

void BuffController::Restore(BuffsState& store) {
    // Loops over a copy, because instant buffs are removed from the store on the way.
    const auto records = store.BuffStates;
    for (const auto& [id, record] : records) {
        const BuffAsset* asset = AssetsManager::TryGetBuffAsset(id);
        if (asset == nullptr || RefusesAsActive(*asset)) continue;
        const std::shared_ptr<Buff> buff = CloneFactory::CreateBuff(asset, record);
        // Adding an instant buff would run its effect again, for example give its rewards a second
        // time.
        if (buff->IsInstant()) {
            store.BuffStates.Remove(id);
        } else {
            Add(buff);
        }
    }
}

bool BuffController::RefusesAsActive(const BuffAsset& asset) const {
    if (!HasBuff(asset)) return false;
    engine::Log::Error("BuffController: the buff {} is already active", asset.Id);
    return true;
}

void BuffController::Add(const std::shared_ptr<Buff>& buff) {
    // Listed before activation, so that code called from Activate already finds the buff through
    // HasBuff.
    _buffs.push_back(buff);
    buff->Activate();
    OnBuffAdded.Raise(buff->BuffAsset());
}

void BuffController::TryEndBuff(const std::shared_ptr<Buff>& buff, bool force) {
    // An earlier step of a snapshot loop may have ended this buff already, and it must not be
    // deactivated twice.
    if (std::ranges::find(_buffs, buff) == _buffs.end()) return;
    if (!force && !buff->IsFinished()) return;

    buff->Deactivate();
    // Callers pass an element of a snapshot; a reference into _buffs itself would no longer name
    // this buff after the erase. The erase comes before the sweep, so that the ended buff no
    // longer protects its record.
    std::erase(_buffs, buff);
    if (!_isRestoring) RemoveOldRecords(StoreOf(buff->BuffAsset()));
    OnBuffEnded.Raise();
}

void BuffController::RemoveOldRecords(BuffsState& store) const {
    // The drone and the suit have no end time, so by time alone their records would always count as old.
    store.TryRemoveOldBuffs([this](const std::string& id) {
        return FindAsset(_buffs, [&](const BuffAsset& active) { return active.Id == id; }) != nullptr;
    });
}

}  // namespace game
