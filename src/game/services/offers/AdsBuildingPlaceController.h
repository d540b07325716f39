#pragma once

#include "game/framework/conditions/UnlockLogic.h"
#include "game/framework/core/Singleton.h"
#include "game/services/offers/AdsButtonLogic.h"

namespace game {

class BuildingPlace;

/// Between which amounts still owed, both included, a video may pay off a building place.
struct AdsBuildingPlaceData {
    void Describe(engine::Fields& fields);

    float MinLeftToBuildCount = 1;
    float MaxLeftToBuildCount = 2;
};

/// Offers the rest of a building's price for a video, to a hero who stands in its place with empty pockets.
class AdsBuildingPlaceController final : public Singleton<AdsBuildingPlaceController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

    /// A place calls it every frame while the hero cannot pay.
    void TryShowAdsButton(BuildingPlace& place);

private:
    void OnFrame(float deltaTime) override;

    bool Qualifies(const BuildingPlace& place) const;
    void Detach();
    void UpdateOffer();
    void GiveMissingAmount();

    engine::Ref<engine::Transform> _dummyAdsButton;  ///< The button follows it, and it is moved to the place.
    GeneralUnlockData<AdsBuildingPlaceData> _unlockData;

    AdsButtonLogic _adsButtonLogic;
    engine::Ref<BuildingPlace> _buildingPlace;
    engine::Subscription _placeProgress;
    UnlockLogic<AdsBuildingPlaceData> _unlockLogic;
};

}  // namespace game
