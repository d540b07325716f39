#pragma once

#include "engine/core/Event.h"
#include "game/economy/income/PassiveIncomeData.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/ui/hud/StartBaseInfoLogic.h"

namespace game {

/// One pile: it grows at the rate of the built buildings, up to its cap, until the hero walks into it.
class PassiveIncomeLogic final : public engine::Tracked {
public:
    engine::Event<const ItemAsset&> OnIncomeCollected;

    explicit PassiveIncomeLogic(PassiveIncomeData data);

    void AddIncomePerSecond(double value);
    double CurrentIncomePerSecond() const { return _currentIncomePerSecond; }

    void DoUpdate(float deltaTime);

    /// Adds one item and shows the pile at once.
    void ForceShowIncomeTrigger();
    void HideIncomeTrigger();

private:
    /// The saved amount that lies in the pile.
    double& CurrentIncome() const;
    double Capacity() const { return _currentIncomePerSecond * _data.MaxTime; }
    bool IsMax() const;

    void AddIncome();
    void RestartAddTimer();
    bool TryHideIncomeTrigger();
    void TryShowIncomeTrigger();
    void UpdateMaxInfo() const;
    void CollectIncome();

    double _currentIncomePerSecond = 0;
    PassiveIncomeData _data;
    WaitTimeLogic _showTriggerObjectLogic;
    WaitTimeLogic _addIncomeLogic;
    StartBaseInfoLogic _startBaseInfoLogic;
    engine::Subscription _playerEntered;
};

}  // namespace game
