/*
 * Gives other code access to the scene's main objects and declares the start-up hooks. The objects
 * are assigned through Describe, and the getters hand them out as plain references.
 */
#pragma once

#include <vector>

#include "game/framework/core/Singleton.h"
#include "game/match/roster/EnemySideData.h"

namespace game {

class MiningBuildingsController;
class Player;
class QuestUI;
class SpendResourceSpeedController;

/// Brings up the controllers of the game scene, each after those it depends on, and knows the scene's main objects.
class GameController final : public Singleton<GameController> {
public:
    void Describe(engine::Fields& fields) override;

    // These getters dereference without a test, so call them only once the fields have been read
    // and while the scene's objects exist.
    game::SpendResourceSpeedController& SpendResourceSpeedController() const { return *_spendResourceSpeedController; }
    engine::Transform& PlayerSpawnPoint() const { return *_playerSpawnPoint; }
    game::Player& Player() const { return *_player; }
    // The one optional field: the list may be empty, so callers should not count on a first entry.
    const std::vector<EnemySideData>& EnemyDatas() const { return _enemyDatas; }
    game::QuestUI& QuestUI() const { return *_questUI; }
    MiningBuildingsController& BaseMiningController() const { return *_baseMiningController; }

private:
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    void OnDestroy() override;

    void InitControllers();

    // A Ref does not keep its object alive; it becomes empty when the object is destroyed.
    engine::Ref<game::SpendResourceSpeedController> _spendResourceSpeedController;
    engine::Ref<engine::Transform> _playerSpawnPoint;
    engine::Ref<game::Player> _player;
    std::vector<EnemySideData> _enemyDatas;
    engine::Ref<game::QuestUI> _questUI;
    engine::Ref<MiningBuildingsController> _baseMiningController;
};

}  // namespace game
