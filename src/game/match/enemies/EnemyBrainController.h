#pragma once

#include <memory>
#include <vector>

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/core/Singleton.h"
#include "game/match/enemies/EnemyAbility.h"
#include "game/match/enemies/EnemyBrain.h"
#include "game/match/enemies/SpawnCloneLeaderLogic.h"
#include "game/match/enemies/SpawnCloneLeadersData.h"

namespace game {

/// The enemy director: on top of their steady waves it lets the rivals send leaders and big clones, buff themselves
/// and fire the cannon. It rests during boss quests.
class EnemyBrainController final : public Singleton<EnemyBrainController> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init();

    /// One for each rival, in the scene's order.
    const std::vector<EnemyBrain>& Brains() const { return _brains; }

    /// The move that was picked last; null before the first.
    const EnemyAbilityData* LastAbility() const { return _lastAbility; }

private:
    void OnFrame(float deltaTime) override;

    void AddBrain(EnemySpawner& spawner);
    void TryUseAbility();
    void FireCannon() const;
    void GiveBuff(const BuffEnemyAbilityData& data);

    float _cooldawnUseAbility = 10;
    SpawnCloneLeadersData _spawnCloneLeadersData;
    std::vector<std::shared_ptr<ConditionData>> _activateConditions;
    std::vector<std::shared_ptr<EnemyAbilityData>> _abilityDatas;

    std::vector<std::unique_ptr<EnemyAbility>> _abilities;
    std::vector<EnemyBrain> _brains;
    ConditionSubscriber _conditionSubscriber;
    SpawnCloneLeaderLogic _spawnCloneLeaderLogic{_spawnCloneLeadersData, _brains};
    const EnemyAbilityData* _lastAbility = nullptr;
    float _timeToTryUseAbility = 0;
    bool _isInit = false;
};

}  // namespace game
