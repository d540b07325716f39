/*
 * Binds content fields to a quest's buff offers; all are optional, so an entry may lack a buff,
 * which `PickOffer` then skips.
 */
#include "game/services/offers/AdsBuffButtonDatas.h"

#include "engine/content/Fields.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

void AdsBuffButtonData::Describe(engine::Fields& fields) {
    fields.Optional("Weight", Weight);
    fields.Optional("BuffAsset", BuffAsset);
    fields.Optional("ViewPrefab", ViewPrefab);
}

void AdsBuffButtonDatas::Describe(engine::Fields& fields) {
    fields.Optional("Datas", Datas);
}

}  // namespace game
