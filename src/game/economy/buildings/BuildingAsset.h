#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/save/SaveBuildingType.h"

namespace engine {
class Sprite;
}

namespace game {

class ConditionData;

/// What a building place needs to know of the thing it sells.
class IBuildingPlaceAsset {
public:
    virtual const std::string& GetId() const = 0;
    virtual const ItemInstance& GetCost() const = 0;
    virtual const std::vector<std::shared_ptr<ConditionData>>& GetShowPlaceConditions() const = 0;

protected:
    ~IBuildingPlaceAsset() = default;
};

/// What every kind of building is configured with.
class BuildingAsset : public engine::Asset, public IBuildingPlaceAsset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    const std::string& GetId() const final { return Id; }
    const ItemInstance& GetCost() const final { return Cost; }
    const std::vector<std::shared_ptr<ConditionData>>& GetShowPlaceConditions() const final {
        return ShowPlaceConditions;
    }

    /// There are hide conditions, and all of them are ready.
    bool IsHideAll() const;

    std::string Id;  ///< The key of its saved state.
    std::string DisplayName;
    const engine::Sprite* Sprite = nullptr;
    game::SaveBuildingType SaveBuildingType = game::SaveBuildingType::Always;
    ItemInstance Cost;
    std::vector<std::shared_ptr<ConditionData>> ShowPlaceConditions;
    std::shared_ptr<ConditionData> LockPlaceCondition;  ///< The place takes no payment until it is ready.
    std::vector<std::shared_ptr<ConditionData>> HideAllConditions;
    ItemInstance IncomePerSecondInstance;

    /// For the content check: whether the place, through the buildings that its show and lock conditions wait for,
    /// waits for `building` to be built. `awaited` gathers those buildings, the first that it waits for at its front.
    bool WaitsFor(const BuildingAsset& building, std::vector<const BuildingAsset*>& awaited) const;
};

}  // namespace game
