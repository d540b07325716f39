/*
 * Switches groups of objects on or off, climbs to the top of a hierarchy, and turns objects level
 * towards a point. Facing a point rests on the optional rotation, and an object with no usable
 * direction keeps the rotation it has.
 */
#include "game/framework/helpers/TransformExtensions.h"

#include "engine/scene/Object.h"

namespace game {

void TransformExtensions::SetActive(const std::vector<engine::Ref<engine::Object>>& objects, bool isActive) {
    for (const auto& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

const engine::Object& TransformExtensions::Top(const engine::Object& object) {
    return object.Parent() != nullptr ? Top(*object.Parent()) : object;
}

std::optional<engine::Quat> TransformExtensions::TryGetTargetRotation(const engine::Transform& transform,
                                                                      engine::Vec3 point) {
    engine::Vec3 level = engine::Normalized(point - transform.Position());
    level.y = 0;
    // The direction had length 1 before its height was dropped, so the limit concerns the angle
    // and not the distance: at 10 units away, less than about 0.0001 sideways counts as straight
    // above or below.
    if (engine::SqrLength(level) < 1e-10f) return std::nullopt;
    return engine::LookRotation(level);
}

void TransformExtensions::FaceToPoint(engine::Transform& transform, engine::Vec3 point) {
    if (const auto rotation = TryGetTargetRotation(transform, point)) transform.SetRotation(*rotation);
}

}  // namespace game
