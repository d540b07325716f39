/*
 * Keeps the register of combatants by side and answers searches over it. Units enter through
 * `AddUnit` and leave through `RemoveUnit`, while the enemy searches share one walk that skips the
 * searcher's own side, the dead and those off the arena. The register shares ownership of its
 * units, but the nearest-enemy search returns a bare pointer.
 */
#include "game/combat/units/CloneController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/helpers/Helper.h"

namespace game {

/// Visits the living units of the other sides on the arena. The dead have no enemies.
template <class Visit>
void CloneController::ForEachEnemy(const UnitData& main, Visit visit) const {
    // `visit` must not add or remove units, as that would upset the lists being walked.
    if (main.Health().IsDie()) return;
    for (const auto& [side, units] : _units) {
        if (side == main.CloneSide) continue;
        for (const auto& unit : units) {
            if (unit->IsOnArena() && !unit->Health().IsDie()) visit(unit);
        }
    }
}

void CloneController::Describe(engine::Fields& fields) {
    fields.Optional("_pathData", _pathData);
}

void CloneController::AddUnit(std::shared_ptr<UnitData> unit) {
    // A side's first unit creates its list, which also fixes the side's place in the visiting
    // order.
    Units& units = _units[unit->CloneSide];
    units.push_back(std::move(unit));
}

void CloneController::RemoveUnit(const UnitData& unit) {
    Units& units = _units[unit.CloneSide];
    // Matched by address, not by value. A unit that is not listed is ignored, so removing twice
    // does no harm.
    const auto found = std::ranges::find_if(units, [&](const auto& listed) { return listed.get() == &unit; });
    // The erase may drop the last owner of the unit, so `unit` must not be used after it.
    if (found != units.end()) units.erase(found);
}

int CloneController::GetCount(CloneSide side, CloneTargetType targetType) {
    const auto matches = [targetType](const auto& unit) { return HasFlag(unit->CloneTargetType, targetType); };
    // Not const because asking about an unknown side adds an empty list for it; the answer is then
    // 0.
    return static_cast<int>(std::ranges::count_if(_units[side], matches));
}

int CloneController::GetAoeBossAttackCount() {
    int count = 0;
    for (const CloneSide side : Helper::GetSides(CloneSide::Boss)) {
        count += static_cast<int>(std::ranges::count_if(_units[side], &UnitData::IsOnArena));
    }
    return count;
}

CloneController::Units CloneController::GetUnits(TeleportDestinationType destination) const {
    // A new list that shares ownership, so a caller can go through it while units are being
    // removed from the register.
    Units found;
    for (const auto& [side, units] : _units) {
        for (const auto& unit : units) {
            if (unit->TeleportDestinationType() == destination) found.push_back(unit);
        }
    }
    return found;
}

UnitData* CloneController::TryGetNearestEnemy(const UnitData& main, float detectDistance, bool checkAngle, float angle,
                                              bool withPrecision) const {
    // Both measures give squared distances, which order the same way and spare the square roots.
    const auto measure = withPrecision ? AIUnitUtils::AttackSqrMagnitude : AIUnitUtils::SqrMagnitude;
    UnitData* nearest = nullptr;
    // Starts at the largest float so that the first suitable unit is taken.
    float best = std::numeric_limits<float>::max();
    ForEachEnemy(main, [&](const std::shared_ptr<UnitData>& unit) {
        const float distance = measure(main, *unit);
        // Only a strictly greater distance is refused, so of squared distances 9, 4 and 4 the
        // third unit wins. The angle is checked second, only for units that are near enough to
        // matter.
        if (distance > best || (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *unit, angle))) return;
        nearest = unit.get();
        best = distance;
    });

    if (nearest == nullptr) return nullptr;
    // The range test uses the attack measure even if positions picked the unit. The limit is
    // squared to match: a detection distance of 5 admits results up to 25.
    return AIUnitUtils::AttackSqrMagnitude(main, *nearest) <= detectDistance * detectDistance ? nearest : nullptr;
}

UnitData* CloneController::TryGetNearestEnemy(const UnitData& main, bool checkAngle, float angle) const {
    // Searches within the radius the unit's beacon stored on start, comparing positions.
    return TryGetNearestEnemy(main, main.DetectRadius, checkAngle, angle, false);
}

std::vector<std::shared_ptr<ITargetData>> CloneController::TryGetEnemiesInCone(const UnitData& main,
                                                                               float detectDistance,
                                                                               float angle) const {
    std::vector<std::shared_ptr<ITargetData>> found;
    ForEachEnemy(main, [&](const std::shared_ptr<UnitData>& unit) {
        // The candidate goes first and the searcher second, the reverse of the other `AIUnitUtils`
        // calls here.
        if (AIUnitUtils::InCone(*unit, main, angle, detectDistance)) found.push_back(unit);
    });
    return found;
}

}  // namespace game
