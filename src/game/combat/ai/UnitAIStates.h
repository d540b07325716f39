#pragma once

#include "engine/core/Event.h"
#include "game/combat/ai/UnitAIState.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

/// Stands for a moment after spawning.
class FreeAIState final : public UnitAIState {
public:
    void Describe(engine::Fields& fields) override;

    UnitActionType Type() const override { return UnitActionType::Free; }
    void Start() override;
    void DoUpdate(float delta) override;

private:
    float _waitTime = 0;
    WaitTimeLogic _waitLogic;
};

/// Walks until it finds itself on the arena.
class MoveToTeleportAIState final : public UnitAIState {
public:
    UnitActionType Type() const override { return UnitActionType::MoveToTeleport; }
    void Start() override;
    void DoUpdate(float delta) override;
};

/// Runs from point to point of its route and rests at each, until it has an enemy.
class PatrolAIState final : public UnitAIState {
public:
    void Describe(engine::Fields& fields) override;

    UnitActionType Type() const override { return UnitActionType::Patrol; }
    void Start() override;
    void DoUpdate(float delta) override;

private:
    void UpdatePosition() override;
    void Rest();

    float _idleTime = 0;
    WaitTimeLogic _idleLogic;
};

/// Chases the enemy until it is within reach, or gone.
class MoveToTargetAIState final : public UnitAIState {
public:
    void Describe(engine::Fields& fields) override;

    UnitActionType Type() const override { return UnitActionType::MoveToTarget; }
    void Start() override;
    void DoUpdate(float delta) override;

private:
    void UpdatePosition() override;
    void EndIfDone();

    float _updatePositionTime = 0.3f;  ///< Seconds between two paths to a moving enemy.
    WaitTimeLogic _updatePositionLogic;
};

/// Stands and swings. The looping attack animation sets the pace: everything happens on its events.
class AttackAIState final : public UnitAIState {
public:
    UnitActionType Type() const override { return UnitActionType::Attack; }
    void Start() override;
    void DoUpdate(float /*delta*/) override {}
    void Clear() override { _animationEvents.End(); }

private:
    void End() override;
    void EndSwing();

    engine::Subscriptions _animationEvents;
};

/// Falls, and never ends.
class DieAIState final : public UnitAIState {
public:
    UnitActionType Type() const override { return UnitActionType::Die; }
    void Start() override;
    void DoUpdate(float /*delta*/) override {}
};

/// Looks for a resource node once. The resolver starts it again for as long as there is none.
class SearchMiningObjectAIState final : public UnitAIState {
public:
    UnitActionType Type() const override { return UnitActionType::SearchMiningObject; }
    void Start() override;
    void DoUpdate(float delta) override;
};

}  // namespace game
