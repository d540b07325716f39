/*
 * Sets the scale of a target between two limits by the squared distance from the hero to the end
 * point, each frame and on being switched on.
 */
#include "game/ui/floating/UIScaler.h"

#include "engine/content/Fields.h"
#include "game/combat/hero/Player.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void UIScaler::Describe(engine::Fields& fields) {
    fields.Required("_minScale", _minScale);
    fields.Required("_maxScale", _maxScale);
    fields.Optional("_minDistance", _minDistance);
    fields.Optional("_maxDistance", _maxDistance);
    fields.Required("_scaleTarget", _scaleTarget);
    fields.Optional("_endPoint", _endPoint);
}

void UIScaler::UpdateScale() {
    // Until an end point is set, the target keeps the scale it has.
    if (!_endPoint) return;
    const engine::Vec3 hero = GameController::Instance().Player().GetTransform().Position();
    // The distance is not rooted, so bounds of 100 and 400 stand for 10 and 20 units.
    const float share =
        Helper::GetLerpDelta(engine::SqrLength(_endPoint->Position() - hero), _minDistance, _maxDistance);
    _scaleTarget->SetLocalScale(glm::mix(_minScale, _maxScale, share));
}

}  // namespace game
