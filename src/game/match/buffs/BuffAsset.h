#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/Authored.h"
#include "game/economy/items/ItemInstance.h"

namespace engine {
class Sprite;
}

namespace game {

class ConditionData;

/// What every kind of buff is configured with.
class BuffAsset : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Extra text for the label of whatever sells the buff.
    virtual std::string GetAdditionalText() const { return _additionalText; }

    std::string Id;
    std::string DisplayName;
    bool IsAlways = false;      ///< It never ends by time, and outlasts the match.
    std::int64_t Duration = 0;  ///< Seconds.
    bool DontUseWithSameType = false;
    ItemInstance Cost;
    std::shared_ptr<ConditionData> UnlockGeneralCostConditionData;  ///< Switches the price from `StartCost` to `Cost`.
    ItemInstance StartCost;
    const engine::Sprite* Icon = nullptr;
    double AnalyticsValue = 0;

private:
    std::string _additionalText;
};

}  // namespace game
