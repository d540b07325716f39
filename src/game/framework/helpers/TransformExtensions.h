#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

/// Conveniences for showing and turning objects.
class TransformExtensions {
public:
    /// Skips those that are missing.
    static void SetActive(const std::vector<engine::Ref<engine::Object>>& objects, bool isActive);

    /// The outermost parent, or the object itself. In content as it is authored, that is the whole file.
    static const engine::Object& Top(const engine::Object& object);

    /// The turn about the vertical axis that faces the point; none for a point straight above or below.
    static std::optional<engine::Quat> TryGetTargetRotation(const engine::Transform& transform, engine::Vec3 point);

    static void FaceToPoint(engine::Transform& transform, engine::Vec3 point);
};

}  // namespace game
