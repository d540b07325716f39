/*
 * Checks, resets and scores the state of one match, keyed by the enemy sides and the scored sides
 * that Helper lists. Restart gives each listed side a default entry, and the Validate methods tell
 * whether a state, such as one read from a save, has what its users need. The kill and death
 * counters look up a side's entry with At, so they must run after the entries exist.
 */
#include "game/framework/save/MatchState.h"

#include <algorithm>

#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/statistics/StatisticController.h"

namespace game {

namespace {

// A side without an entry fails the test before `holds` sees it, so a caller's predicate never
// needs a null check. It is a plain function pointer, so only lambdas without captures fit.
bool EveryEnemy(const MatchState& match, bool (*holds)(const EnemyMatchState&)) {
    return std::ranges::all_of(Helper::GetEnemySides(), [&](CloneSide side) {
        const EnemyMatchState* enemy = match.EnemyMatchStates.Find(side);
        return enemy != nullptr && holds(*enemy);
    });
}

}  // namespace

bool MatchState::Validate() const {
    const auto hasScore = [this](CloneSide side) { return SideStatisticMatchStates.Contains(side); };
    return EveryEnemy(*this, [](const EnemyMatchState&) { return true; }) &&
           std::ranges::all_of(Helper::GetStatisticMatchSides(), hasScore);
}

bool MatchState::ValidateForEnemyViews() const {
    return EveryEnemy(*this,
                      [](const EnemyMatchState& enemy) { return enemy.ArmorIndex >= 0 && enemy.AvatarIconIndex >= 0; });
}

bool MatchState::ValidateForEnemyNames() const {
    return EveryEnemy(*this, [](const EnemyMatchState& enemy) { return enemy.Name && !enemy.Name->empty(); });
}

void MatchState::Clear() {
    // This test must come before IsFinished is reset below, or the buildings of a finished match
    // would be carried into the next one.
    if (IsFinished) TimedBuildingsState.BuildingPlaceStates.Clear();
    LastTime = 0;
    EnemyMatchStates.Clear();
    SideStatisticMatchStates.Clear();
    BuffsState.BuffStates.Clear();
    IsFinished = false;
}

void MatchState::Restart() {
    Clear();
    for (const CloneSide side : Helper::GetEnemySides()) EnemyMatchStates[side] = {};
    for (const CloneSide side : Helper::GetStatisticMatchSides()) SideStatisticMatchStates[side] = {};
}

void MatchState::AddKill(CloneSide side) {
    int& kills = SideStatisticMatchStates.At(side).Kills;
    // The sum saturates, so a count at the top of int stays there instead of overflowing. The
    // controller is given no number, so it is called only after the count is stored.
    kills = ConvertUtil::SaturatingAdd(kills, 1);
    if (side == CloneSide::Player) StatisticController::Instance().SetPlayerSideKillsProperty();
}

void MatchState::AddDeath(CloneSide side) {
    int& deaths = SideStatisticMatchStates.At(side).Deaths;
    deaths = ConvertUtil::SaturatingAdd(deaths, 1);
    if (side == CloneSide::Player) StatisticController::Instance().SetPlayerSideDeathsProperty();
}

}  // namespace game
