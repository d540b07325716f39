#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace game {

class ITargetData;

/// The slot that holds a unit's current target.
class AbstractEnemyData {
public:
    virtual ~AbstractEnemyData() = default;

    /// Null when there is none. Targets go only between frames, so the pointer is good for the rest of this one.
    ITargetData* Enemy() const { return _enemy.lock().get(); }

    /// Whether the enemy can be fought now.
    virtual bool HasEnemy() const = 0;
    virtual void SetEnemy(ITargetData* newEnemy) = 0;

    void SetGetNearestEnemyFunc(std::function<ITargetData*()> func) { GetNearestEnemyFunc = std::move(func); }

protected:
    std::function<ITargetData*()> GetNearestEnemyFunc;
    std::weak_ptr<ITargetData> _enemy;
};

/// Follows its target, and picks another as soon as that dies or changes area.
class CloneEnemyData final : public AbstractEnemyData {
public:
    bool HasEnemy() const override;
    void SetEnemy(ITargetData* newEnemy) override;

private:
    void Retarget();

    engine::Subscription _onEnemyDied;
    engine::Subscription _onEnemyTeleported;
};

/// The hero's slot. It always claims to be busy, so that a contact never hands the hero a target.
class DummyEnemyData final : public AbstractEnemyData {
public:
    bool HasEnemy() const override { return true; }
    void SetEnemy(ITargetData* /*newEnemy*/) override {}
};

}  // namespace game
