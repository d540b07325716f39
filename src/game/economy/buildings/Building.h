#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/framework/save/GameStateManager.h"

namespace game {

/// Gives a kind of building its saved state `T` and its asset, both by their own classes. Kinds that have steps in
/// common name the class that holds those as `TBase`.
template <class T, class TAsset, class TBase = AbstractBuilding>
class Building : public TBase {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("_asset", _asset);
        TBase::Describe(fields);
    }

    const TAsset& Asset() const final { return *_asset; }
    ItemInstance Income() const final { return _asset != nullptr ? _asset->IncomePerSecondInstance : ItemInstance(); }

    /// Found or made on first use, which may come before `Init`.
    T& State() const {
        if (!_state) _state = GameStateManager::TryGetOrCreateNewBuildingState<T>(_asset->Id, _asset->SaveBuildingType);
        return *_state;
    }

private:
    std::shared_ptr<BuildingState> SavedState() const final {
        State();
        return _state;
    }

    const TAsset* _asset = nullptr;
    mutable std::shared_ptr<T> _state;
};

}  // namespace game
