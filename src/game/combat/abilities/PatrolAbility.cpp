/*
 * Walks a boss along the arena's route by alternating between moving and resting, told apart by
 * whether the idle timer is waiting. Arrival starts the rest, and the end of the rest sends the
 * boss to the next point, so the cycle runs by itself until an enemy is set or the boss dies.
 * Nothing here looks for an enemy.
 */
#include "game/combat/abilities/PatrolAbility.h"

#include "engine/content/Fields.h"
#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/ai/PatrolPath.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/combat/units/MoveAgent.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/match/modes/Arena.h"

namespace game {
namespace {

class PatrolAbility final : public IBossAbility {
public:
    // The route is fetched during construction, so the arena has to exist when the unit's
    // abilities are created.
    PatrolAbility(const PatrolAbilityData& data, AbilityUnitAI& context)
        : IBossAbility(context), _data(data), _path(Arena::Instance().BossPatrolPathData()) {}

    bool IsAvailable() override { return IsPlay(); }
    bool IsPlay() const override { return IsAlive() && !EnemyData().HasEnemy(); }
    void Play() override {
        SetTrigger(_data.RunTriggerName);
        GoToNextPoint();
    }

    void DoUpdate(float delta) override {
        // Arrival is tested only while not resting; otherwise the boss, still at its point, would
        // restart the rest every frame and never leave.
        if (!_idleLogic.IsWait() && AIUnitUtils::IsNearTarget(BossData().MoveAgent())) Rest();
        _idleLogic.TryUpdateWait(delta, [this] { GoToNextPoint(); });
    }

    void Clear(bool isUnitDestroyed) override {
        // Without this the agent could keep walking to its point while the next ability plays.
        if (!isUnitDestroyed) BossData().MoveAgent().StopMove();
    }

private:
    void GoToNextPoint() {
        if (!_path.HasPoints()) return;
        BossData().MoveAgent().MoveTo(_path.GetPositionAndUpdate());
        SetTrigger(_data.RunTriggerName);
    }

    void Rest() {
        SetTrigger(_data.IdleTriggerName);
        _idleLogic.Restart(_data.IdleTime);
    }

    const PatrolAbilityData& _data;
    WaitTimeLogic _idleLogic;
    PatrolPath _path;
};

}  // namespace

void PatrolAbilityData::Describe(engine::Fields& fields) {
    fields.Optional("IdleTime", IdleTime);
    fields.Required("IdleTriggerName", IdleTriggerName);
    fields.Required("RunTriggerName", RunTriggerName);
}

std::unique_ptr<Ability> PatrolAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<PatrolAbility>(*this, context);
}

}  // namespace game
