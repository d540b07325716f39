/*
 * Finds mining nodes for a unit to strike, and also answers whether a target is on the player's
 * side and what a kill pays. The public searches choose between the base's and the arena's node
 * lists and hand them to shared routines that filter by life, distance and angle. A dead unit
 * finds nothing. The lists are fetched through the singletons on each search, the base's only when
 * the caller includes it.
 */
#include <limits>

#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningController.h"
#include "game/economy/mining/MiningData.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/modes/Arena.h"

namespace game {

namespace {

const Helper::MiningObjects& BaseNodes() {
    return GameController::Instance().BaseMiningController().MiningObjects();
}

const Helper::MiningObjects& ArenaNodes() {
    return Arena::Instance().MiningController().ActiveMiningObjects();
}

bool IsAlive(const engine::Ref<MiningObject>& node) {
    // The reference, its data and the health are tested in that order, so a missing one ends the
    // test before anything is read through it.
    return node && node->Data() && !node->Data()->Health().IsDie();
}

}  // namespace

Helper::Target Helper::TryGetNearestMiningObject(const UnitData& main, float detectDistance, bool checkAngle,
                                                 float angle, bool withBase) {
    if (withBase) {
        // The base takes precedence over distance: a base node within reach wins even when an
        // arena node is closer.
        if (Target onBase = TryGetNearest(BaseNodes(), main, detectDistance, checkAngle, angle)) return onBase;
    }
    return TryGetNearest(ArenaNodes(), main, detectDistance, checkAngle, angle);
}

std::vector<Helper::Target> Helper::TryGetMiningObjectsInCone(const UnitData& main, float detectDistance, float angle,
                                                              bool withBase) {
    std::vector<Target> found;
    if (withBase) found = TryGetInCone(BaseNodes(), main, detectDistance, angle);
    const std::vector<Target> onArena = TryGetInCone(ArenaNodes(), main, detectDistance, angle);
    // Base nodes come before arena nodes, and neither group is sorted by distance.
    found.insert(found.end(), onArena.begin(), onArena.end());
    return found;
}

Helper::Target Helper::TryGetNearest(const MiningObjects& objects, const UnitData& main, float detectDistance,
                                     bool checkAngle, float angle) {
    if (main.Health().IsDie()) return nullptr;

    Target nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& node : objects) {
        if (!IsAlive(node) || !node->Owner().IsActive()) continue;
        const float sqrDistance = AIUnitUtils::SqrMagnitude(main, *node->Data());
        // Equal distances pass, so of two nodes equally far the later one wins, provided it also
        // passes the angle test.
        if (best < sqrDistance) continue;
        if (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *node->Data(), angle)) continue;
        // Recorded only after the angle test, so that a close node outside the angle can't shut
        // out a farther one inside it.
        nearest = node->Data();
        best = sqrDistance;
    }

    // Nodes are ranked by their centres, but reached at their surfaces.
    if (nearest && AIUnitUtils::AttackSqrMagnitude(main, *nearest) > detectDistance * detectDistance) return nullptr;
    return nearest;
}

std::vector<Helper::Target> Helper::TryGetInCone(const MiningObjects& objects, const UnitData& main,
                                                 float detectDistance, float angle) {
    if (main.Health().IsDie()) return {};

    std::vector<Target> found;
    for (const auto& node : objects) {
        if (IsAlive(node) && AIUnitUtils::InCone(*node->Data(), main, angle, detectDistance)) {
            found.push_back(node->Data());
        }
    }
    return found;
}

bool Helper::IsPlayerSide(const ITargetData* target) {
    // A null target, or one that is no unit, counts as not the player's.
    const UnitData* unit = target != nullptr ? target->AsUnit() : nullptr;
    return unit != nullptr && unit->CloneSide == CloneSide::Player;
}

double Helper::GetKillReward(engine::Template<Armor> armor, const std::vector<engine::Template<Weapon>>& weapons,
                             double add) {
    // The best of the weapons, however low; an empty slot counts 0.
    double bestWeapon = weapons.empty() ? 0 : std::numeric_limits<double>::lowest();
    // Weapons worth -4 and -2 give -2, while an empty slot beside them raises the best to 0. With
    // armor worth 5, weapons worth 3 and 1, and 2 to add, the reward is 5 + 3 + 2 = 10.
    for (const auto& weapon : weapons) bestWeapon = std::max(bestWeapon, weapon ? weapon->KillReward() : 0);
    return (armor ? armor->KillReward() : 0) + bestWeapon + add;
}

}  // namespace game
