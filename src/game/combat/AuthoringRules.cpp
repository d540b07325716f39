// What the content check demands of units, their animations, their routes and the camera.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/abilities/SpawnAbilities.h"
#include "game/combat/ai/PatrolMovement.h"
#include "game/combat/ai/UnitAIState.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/equipment/AnimationNames.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/ScaledWeapon.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerAttackLogic.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/Drone.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/buffs/DroneBuff.h"
#include "game/match/modes/Arena.h"
#include "game/match/quests/BossQuest.h"

namespace game {
namespace {

constexpr std::string_view ArmorFolder = "Armors";
constexpr std::string_view WeaponFolder = "Weapons";

// Loads every path in the folder and keeps those that yield a T. The rest are skipped, so callers
// never meet a null pointer in the result.
template <class T>
std::vector<const T*> TemplatesIn(std::string_view folder) {
    std::vector<const T*> found;
    for (const std::string& path : engine::Resources::PathsIn(folder)) {
        if (const T* top = engine::Resources::LoadTemplate<T>(path).Get()) found.push_back(top);
    }
    return found;
}

// Null when the armour has no Animator, so the pointer handed on to the checks may be null.
const engine::AnimatorController* ControllerOf(const Armor& armor) {
    return armor.Animator() ? armor.Animator()->Controller() : nullptr;
}

/// Bosses and drones are driven by triggers, and the robot suit is the hero's alone.
bool IsForSoldiers(const Armor& armor) {
    return armor.TriggerAnimationDatas().empty() && dynamic_cast<const RobotArmor*>(&armor) == nullptr;
}

}  // namespace

// Compares the armour's own trigger list with its own controller. AbilityUnit::CheckTriggers
// covers the other direction, from the abilities to this list.
void Armor::Check(engine::Mistakes& mistakes) const {
    AnimationUses triggers;
    for (const TriggerAnimationData& data : _triggerAnimationDatas) triggers.push_back({data.TriggerName});
    CheckParameters(ControllerOf(*this), triggers, Source(), mistakes);
    CheckHp(mistakes);
}

// A unit that starts without hit points counts as dead, so nothing aims at it and it never dies.
void Armor::CheckHp(engine::Mistakes& mistakes) const {
    mistakes.RequireAbove(Source(), "_hp", _hp, 0.0f);
}

// The suit's hit points are a multiple of the hero's armour, which has hit points of its own.
void RobotArmor::CheckHp(engine::Mistakes& mistakes) const {
    mistakes.RequireAbove(Source(), "_hpMultiplier", _hpMultiplier, 0.0f);
}

void Player::Check(engine::Mistakes& mistakes) const {
    // The hero switches between two controllers, so both need the common states and the attack
    // parameter. The robot's opening state is asked of the robot controller alone.
    for (const auto* controller : {_runtimeAnimatorController, _robotAnimatorController}) {
        CheckStates(controller, {{IdleAnimName}, {RunAnimName}, {DieAnimName}}, Source(), mistakes);
        CheckParameters(controller, {{PlayerAttackLogic::IsAttackName, true}}, Source(), mistakes);
    }
    CheckStates(_robotAnimatorController, {{RobotInitAnimName}}, Source(), mistakes);

    for (const Weapon* weapon : TemplatesIn<Weapon>(WeaponFolder)) {
        // A weapon that keeps the usual attack trigger is covered by the loop above.
        if (!weapon->UseAnotherAttackAnimationTrigger()) continue;
        const bool isRobots = dynamic_cast<const RobotWeapon*>(weapon) != nullptr;
        // The trigger has to exist in the controller in use with that weapon, the robot's for a
        // RobotWeapon and the normal one for the rest. The mistake is filed under the weapon, not
        // the hero.
        CheckParameters(isRobots ? _robotAnimatorController : _runtimeAnimatorController,
                        {{weapon->NewAttackAnimationTrigger(), true}}, weapon->Source(), mistakes);
    }
}

void Clone::Check(engine::Mistakes& mistakes) const {
    // The list is built once and then held against each soldier armour, since the states belong to
    // the clone but the controller comes with the armour. A clone with an attack state, a state
    // with a named animation and one without a name has 3 + 2 = 5 uses.
    AnimationUses uses{{IdleAnimName}, {RunAnimName}, {DieAnimName}};
    for (const auto& state : _states) {
        const bool isAttack = state && state->Type() == UnitActionType::Attack;
        // An attack state is listed even when its name is empty, so the gap reaches CheckStates.
        // Other states without a name are left out, and so are empty slots.
        if (isAttack || (state && !state->StartStateAnimName().empty())) {
            uses.push_back({state->StartStateAnimName(), isAttack});
        }
    }
    for (const Armor* armor : TemplatesIn<Armor>(ArmorFolder)) {
        if (IsForSoldiers(*armor)) CheckStates(ControllerOf(*armor), uses, Source(), mistakes);
    }
}

// A trigger has to be known in two places: as a parameter of the armour's controller, and in the
// armour's TriggerAnimationDatas. The two are tested apart, so a name present in one and absent
// from the other is still noticed. Mistakes name the ability as their source, because the same
// armour can serve several units.
void AbilityUnit::CheckTriggers(const Armor& armor, engine::Mistakes& mistakes) const {
    for (const auto& ability : _abilityDatas) {
        if (!ability) continue;
        const AnimationUses triggers = ability->Triggers();
        CheckParameters(ControllerOf(armor), triggers, ability->Source(), mistakes);
        for (const AnimationUse& trigger : triggers) {
            if (std::ranges::count(armor.TriggerAnimationDatas(), trigger.name, &TriggerAnimationData::TriggerName))
                continue;
            mistakes.Add(ability->Source(), "the armour {} lists no trigger \"{}\"", armor.Owner().Name(),
                         trigger.name);
        }
    }
}

// The caller passes the question to ask of each ability: Boss passes IsForDronesOnly and Drone
// passes IsForBossesOnly. The text in others completes the message, as in "only a drone can have
// this ability".
void AbilityUnit::CheckKinds(bool (AbilityData::*isForOthersOnly)() const, std::string_view others,
                             engine::Mistakes& mistakes) const {
    for (const auto& ability : _abilityDatas) {
        if (ability && (*ability.*isForOthersOnly)())
            mistakes.Add(ability->Source(), "only {} can have this ability", others);
    }
}

void Boss::Check(engine::Mistakes& mistakes) const {
    for (const BossQuestAsset* quest : engine::Resources::LoadAll<BossQuestAsset>("")) {
        for (const BossQuestData& boss : quest->BossQuestDatas) {
            // Compared by address, so only quests that use this very template count. A boss that
            // no quest uses gets just the check of ability kinds at the end.
            if (boss.Prefab.Get() != this) continue;
            // The armour comes from the quest entry, not from the boss, so a boss used by two
            // quests is checked against both armours.
            if (boss.Armor) CheckTriggers(*boss.Armor, mistakes);
            if (const Arena* arena = quest->FindArena()) CheckGuards(*quest, *arena, mistakes);
        }
    }
    CheckKinds(&AbilityData::IsForDronesOnly, "a drone", mistakes);
}

// Each guard appears on a boss spawn point of its own, and a summon that finds too few logs an error.
void Boss::CheckGuards(const BossQuestAsset& quest, const Arena& arena, engine::Mistakes& mistakes) const {
    const auto pointCount = static_cast<int>(arena.BossSpawnPoints().size());
    for (const auto& ability : AbilityDatas()) {
        const auto* guards = dynamic_cast<const SpawnClonesAbilityData*>(ability.get());
        // The cast gives null for other abilities and for empty slots alike. A SpawnCount of 4
        // with 3 points is a mistake; 3 with 3 passes.
        if (guards == nullptr || guards->SpawnCount <= pointCount) continue;
        mistakes.Add(ability->Source(),
                     "{} guards need as many _bossSpawnPoints, but the arena {} of the quest {} has {}",
                     guards->SpawnCount, quest.ArenaSceneName, quest.Id, pointCount);
    }
}

void Drone::Check(engine::Mistakes& mistakes) const {
    for (const DroneBuffAsset* buff : engine::Resources::LoadAll<DroneBuffAsset>("")) {
        // As with a boss, the armour is found through the asset that pairs it with this template.
        if (buff->Prefab.Get() == this && buff->Armor) CheckTriggers(*buff->Armor, mistakes);
    }
    CheckKinds(&AbilityData::IsForBossesOnly, "a boss", mistakes);
}

void CloneController::Check(engine::Mistakes& mistakes) const {
    const auto hasPoints = [](const PatrolPathData* route) { return !route->PatrolPoints.empty(); };
    for (const CloneSide side : Helper::GetAllSides()) {
        const auto routes = _pathData.GetQuietestRoutes(side);
        // When there are no routes at all, this is the only mistake for the side: all_of is true
        // and any_of is false on an empty list.
        if (routes.empty()) mistakes.Add(Source(), "the side {} has no patrol route", engine::NameOf(side));
        if (!std::ranges::all_of(routes, hasPoints)) {
            mistakes.Add(Source(), "a patrol route of the side {} has no points", engine::NameOf(side));
        }
        // Tested apart from the line above, since a route can have points and still hold an empty
        // one.
        if (std::ranges::any_of(routes, &PatrolPathData::HasEmptyPoint)) {
            mistakes.Add(Source(), "a patrol route of the side {} has an empty point", engine::NameOf(side));
        }
    }
}

void PatrolMovement::Check(engine::Mistakes& mistakes) const {
    // The same two demands as for a side's routes, but for the single route this walker carries
    // itself.
    if (_data.PatrolPoints.empty()) mistakes.Add(Source(), "the walker's patrol route has no points");
    if (_data.HasEmptyPoint()) mistakes.Add(Source(), "the walker's patrol route has an empty point");
}

// The bosses' patrol walks the arena's route, and their guards appear on its boss points.
void Arena::Check(engine::Mistakes& mistakes) const {
    if (_bossPatrolPathData.PatrolPoints.empty()) mistakes.Add(Source(), "the boss patrol route has no points");
    if (_bossPatrolPathData.HasEmptyPoint()) mistakes.Add(Source(), "the boss patrol route has an empty point");
    // An empty entry still counts in size(), which Boss::CheckGuards relies on: three entries with
    // one empty would let a summon of three guards pass there.
    if (std::ranges::find(_bossSpawnPoints, nullptr) != _bossSpawnPoints.end()) {
        mistakes.Add(Source(), "_bossSpawnPoints has an empty entry");
    }
}

void CameraFollow::Check(engine::Mistakes& mistakes) const {
    using enum GameMode;
    // Only the modes listed here are demanded; a new GameMode that needs its own camera entry must
    // be added by hand. Several entries for one mode are accepted, as one is enough to pass.
    for (const GameMode mode : {Play, Bar, Scoreboard, Finish, Shop, Settings}) {
        if (std::ranges::count(_datas, mode, &CameraFollowData::GameMode) > 0) continue;
        mistakes.Add(Source(), "the camera has no entry for the mode {}", engine::NameOf(mode));
    }
}

}  // namespace game
