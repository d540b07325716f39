#pragma once

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/economy/income/PassiveIncomeData.h"
#include "game/framework/core/Singleton.h"

namespace game {

class PassiveIncomeLogic;
struct ItemInstance;

/// Owns the income piles of the base, one for each item kind.
class PassiveIncomeController final : public Singleton<PassiveIncomeController> {
public:
    engine::Event<const ItemAsset&> OnIncomeCollected;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init();

    /// An income without a kind, or not above 0, is ignored.
    void AddIncomePerSecond(const ItemInstance& income);
    double GetCurrentIncomePerSecond(const ItemAsset* itemAsset) const;

    void ForceShowIncomeTrigger(const ItemAsset* itemAsset);

    const std::vector<PassiveIncomeData>& Piles() const { return _passiveIncomeDatas; }

private:
    void OnFrame(float deltaTime) override;

    /// Null, with an error line, for a kind without a pile.
    PassiveIncomeLogic* RequireLogic(const ItemAsset* itemAsset);

    std::vector<PassiveIncomeData> _passiveIncomeDatas;
    engine::OrderedMap<const ItemAsset*, std::shared_ptr<PassiveIncomeLogic>> _passiveIncomeLogics;
    bool _isInit = false;
};

}  // namespace game
