/*
 * Draws the warning by scaling two transforms, its own for the reach and `_insideCircle` for the
 * fill.
 */
#include "game/combat/visuals/AoeCircleVision.h"

#include "engine/content/Fields.h"

namespace game {

void AoeCircleVision::Describe(engine::Fields& fields) {
    fields.Required("_insideCircle", _insideCircle);
}

void AoeCircleVision::UpdateExternalCircle(float diameter) {
    // Height keeps its scale; a diameter of 6 sets just x and z to 6.
    GetTransform().SetLocalScale({diameter, GetTransform().LocalScale().y, diameter});
}

void AoeCircleVision::UpdateInsideCircle(float fraction) {
    _insideCircle->SetLocalScale(engine::Vec3(fraction));
}

}  // namespace game
