/*
 * Names the flight settings under which content can give them. An optional setting that is left
 * out keeps the default from the header, for example a world flight of 0.7 seconds.
 */
#include "game/framework/bootstrap/FlightItemData.h"

#include "engine/content/Fields.h"

namespace game {

void WorldFlightItemData::Describe(engine::Fields& fields) {
    fields.Optional("Height", Height);
    fields.Optional("TimeFlight", TimeFlight);
    fields.Optional("FactorNewItemFromQuantity", FactorNewItemFromQuantity);
    fields.Optional("MaxNumberItemsAtTime", MaxNumberItemsAtTime);
    fields.Optional("DelaySpawnNewItem", DelaySpawnNewItem);
}

// The prefab and the holder have no usable default, so both must be given here, although
// FlightItemsController lists the struct as a whole as optional.
void UIFlightItemData::Describe(engine::Fields& fields) {
    fields.Required("SpriteDummyPrefab", SpriteDummyPrefab);
    fields.Required("HolderInUI", HolderInUI);
    fields.Optional("MaxNumberItem", MaxNumberItem);
    fields.Optional("MinScatterSprites", MinScatterSprites);
    fields.Optional("MaxScatterSprites", MaxScatterSprites);
    fields.Optional("TimeScatterSprites", TimeScatterSprites);
    fields.Optional("TimeFlightToHud", TimeFlightToHud);
}

}  // namespace game
