/*
 * Directs the rivals on a timer. Init builds the abilities and one brain per side, and OnFrame
 * does nothing until that is done. Each frame runs the leader logic, then, once the activation
 * conditions hold, expires buffs and counts down to the next move. TryUseAbility draws that move
 * by weight from the ready ones and passes it to a brain or to the cannon.
 */
#include "game/match/enemies/EnemyBrainController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/units/CloneController.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/quests/QuestsController.h"

namespace game {

// With no pause between moves the rivals make one every frame, a giant a frame among them, and play sinks under them.
void EnemyBrainController::Check(engine::Mistakes& mistakes) const {
    mistakes.RequireAbove(Source(), "_cooldawnUseAbility", _cooldawnUseAbility, 0.0f);
}

void EnemyBrainController::Describe(engine::Fields& fields) {
    fields.Optional("_cooldawnUseAbility", _cooldawnUseAbility);
    fields.Optional("_spawnCloneLeadersData", _spawnCloneLeadersData);
    fields.Optional("_activateConditions", _activateConditions);
    fields.Optional("_abilityDatas", _abilityDatas);
}

void EnemyBrainController::Init() {
    _conditionSubscriber.Init(_activateConditions, {}, {}, {}, true);
    // Starts at a full pause, so the first move comes one cooldown after the conditions hold.
    _timeToTryUseAbility = _cooldawnUseAbility;
    for (const auto& data : _abilityDatas) {
        // Empty entries are skipped. An ability keeps a reference to its data, which _abilityDatas
        // must go on owning.
        if (data) _abilities.push_back(std::make_unique<EnemyAbility>(*data));
    }
    for (const EnemySideData& side : GameController::Instance().EnemyDatas()) AddBrain(*side.EnemySpawner);
    _isInit = true;
}

void EnemyBrainController::OnFrame(float deltaTime) {
    // A boss quest stops the leader timer and the move timer alike. Buffs are not cleared
    // meanwhile, but their end times are timestamps, so overdue ones go when the director resumes.
    if (!_isInit || QuestsController::Instance().IsBossQuestType()) return;
    // Stands before the condition check, so leaders can come while the other moves are still
    // locked.
    _spawnCloneLeaderLogic.DoUpdate(deltaTime);
    if (!_conditionSubscriber.IsReady()) return;

    // Expiry precedes the move, so a side whose buff ends in this frame can receive a new one at
    // once.
    for (EnemyBrain& brain : _brains) brain.ClearBuffIfExpired();
    _timeToTryUseAbility -= deltaTime;
    if (_timeToTryUseAbility > 0) return;
    // The overshoot is dropped: with a cooldown of 10, a timer at -0.4 restarts at 10, not 9.6.
    // One long frame therefore makes a single move.
    _timeToTryUseAbility = _cooldawnUseAbility;
    TryUseAbility();
}

void EnemyBrainController::AddBrain(EnemySpawner& spawner) {
    const CloneSide side = spawner.CloneSide();
    // Brains reach their saved state by side, so two for one side would overwrite each other. The
    // first stays and the later one is logged and left out.
    if (std::ranges::find(_brains, side, &EnemyBrain::CloneSide) != _brains.end()) {
        return engine::Log::Error("EnemyBrainController: move one EnemySpawner with CloneSide {}",
                                  engine::NameOf(side));
    }
    _brains.emplace_back(spawner);
}

void EnemyBrainController::TryUseAbility() {
    std::vector<const EnemyAbility*> ready;
    for (const auto& ability : _abilities) {
        if (ability->IsReady()) ready.push_back(ability.get());
    }
    // The draws below need something to choose from. The timer has already restarted, so an empty
    // try costs a whole pause.
    if (ready.empty() || _brains.empty()) return;

    const EnemyAbilityData& data = Helper::GetRandomByWeight(ready)->Data;
    _lastAbility = &data;
    // The casts rely on Type() alone, so a value must belong to exactly one data class.
    switch (data.Type()) {
        case EnemyAbilityDataType::None:
            return;
        case EnemyAbilityDataType::Buff:
            return GiveBuff(static_cast<const BuffEnemyAbilityData&>(data));
        case EnemyAbilityDataType::Clone:
            return Helper::Random(_brains).SpawnBigClone(static_cast<const BigCloneEnemyAbilityData&>(data));
        case EnemyAbilityDataType::Cannon:
            return FireCannon();
    }
}

// Needs at least one brain, which TryUseAbility has checked. With clone counts of 3, 1 and 1 the
// third side fires.
void EnemyBrainController::FireCannon() const {
    const auto cloneCount = [](const EnemyBrain& brain) {
        return CloneController::Instance().GetCount(brain.CloneSide, CloneTargetType::Clone);
    };
    // Searched from the back, so that a tie goes to the last side.
    const auto weakest = std::ranges::min_element(_brains.rbegin(), _brains.rend(), {}, cloneCount);
    CannonShotController::Instance().Play(weakest->CloneSide, Facade::Settings().EnemyShowCannonDamage);
}

void EnemyBrainController::GiveBuff(const BuffEnemyAbilityData& data) {
    if (data.BuffAsset == nullptr) {
        return engine::Log::Error("EnemyBrainController: List _abilityDatas has buffAbility with null BuffAsset");
    }
    std::vector<EnemyBrain*> unbuffed;
    for (EnemyBrain& brain : _brains) {
        if (brain.CanAddBuff()) unbuffed.push_back(&brain);
    }
    // When every side already has a buff, the move passes without effect.
    if (!unbuffed.empty()) Helper::Random(unbuffed)->AddBuff(*data.BuffAsset);
}

}  // namespace game
