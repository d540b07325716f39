/*
 * Compares the wanted ad settings with the disabled flags in the saved general state.
 */
#include "game/framework/conditions/SimpleConditions.h"

#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"

namespace game {

void AdsConditionData::Describe(engine::Fields& fields) {
    fields.Optional("_hasBanner", _hasBanner);
    fields.Optional("_hasInterstitial", _hasInterstitial);
}

bool AdsConditionData::IsReady() const {
    const GeneralState& general = Facade::State().GeneralState;
    // The flags have opposite senses, so "differs" means "agrees": wanting a banner (true) holds
    // while disabled is false. Both parts must agree.
    return _hasBanner != general.IsBannerAdsDisabled && _hasInterstitial != general.IsInterstitialAdsDisabled;
}

}  // namespace game
