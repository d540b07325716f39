#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/buildings/IGetUnlocked.h"
#include "game/economy/kinds/BuyBuffLogic.h"
#include "game/economy/kinds/StandAndPayLogic.h"
#include "game/economy/places/GracePause.h"

namespace game {

class BuffAsset;
class SaleView;

/// The asset of a building that sells a buff of class `TBuffAsset`.
template <class TBuffAsset>
class BuffSellingBuildingAsset : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override {
        BuildingAsset::Describe(fields);
        fields.Required("BuffAsset", BuffAsset);
        fields.Optional("StartBuffTime", StartBuffTime);
    }

    const TBuffAsset* BuffAsset = nullptr;
    float StartBuffTime = 0.5f;  ///< How long the hero must stay.
};

/// The steps that the four buff-selling kinds share. Each adds when its sale is open, and its sign.
class BuffSellingBuilding : public AbstractBuilding, public IGetUnlocked {
public:
    void Describe(engine::Fields& fields) override;

    const StandAndPayLogic& Sale() const { return _sale; }

protected:
    static constexpr const char* DefaultPlacement = "buyBuff";

    void InitSale(const BuffAsset& buffAsset, float startBuffTime, SaleView& view, std::string placement);
    void InitHint();
    StandAndPayLogic& Sale() { return _sale; }

    void OnBuildingComplete() override;
    void DoUpdate(float deltaTime) override;

private:
    bool CanStartBuyBuff() const { return _pause.IsOver(); }

    float _delayStartBuyBuffAfterBuilding = 2;
    GracePause _pause;
    StandAndPayLogic _sale;
    BuyBuffLogic _buyBuffLogic{_sale, *this};
};

}  // namespace game
