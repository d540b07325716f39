/*
 * Tests points against a cone and builds the cone's flat outline as a triangle. The outline starts
 * from the tip and the middle of the far edge; one corner is computed by trigonometry and the
 * other mirrored from it. The result can then be made into a mesh.
 */
#include "game/framework/helpers/ConeHelper.h"

#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/render/Mesh.h"
#include "game/combat/units/IPositionHolder.h"
#include "game/combat/units/UnitData.h"

namespace game {

void TriangleData::TransformToZero() {
    // The first corner is cleared last because the other two still subtract it.
    Point2 -= Point1;
    Point3 -= Point1;
    Point1 = engine::Vec3(0);
}

bool ConeHelper::IsPointInsideCone(engine::Vec3 point, engine::Vec3 coneOrigin, engine::Vec3 coneDirection,
                                   float maxAngle, float maxDistance) {
    const engine::Vec3 offset = point - coneOrigin;
    return engine::SqrLength(offset) < maxDistance * maxDistance &&
           engine::AngleBetween(coneDirection, offset) < maxAngle;
}

TriangleData ConeHelper::GetConeTriangleData(engine::Vec3 origin, engine::Vec3 forwardDirection, float height,
                                             float angle) {
    // The direction should be level and of unit length, and the angle below 180. With the origin
    // at zero, forward (0, 0, 1), height 10 and angle 90, the far middle is (0, 0, 10), the left
    // corner (-10, 0, 10) and the mirrored right corner (10, 0, 10).
    const engine::Vec3 end = origin + forwardDirection * height;
    const engine::Vec3 left =
        GetTrianglePoint(end.x, end.z, origin.x, origin.z, glm::radians(90.0f), glm::radians(angle / 2), origin.y);
    return {origin, 2.0f * end - left, left};
}

TriangleData ConeHelper::GetConeTriangleData(const UnitData& data, engine::Vec3 forwardDirection, float height,
                                             float angle, bool isOriginZero) {
    const engine::Vec3 origin = isOriginZero ? engine::Vec3(0) : data.PositionHolder().GetPosition();
    return GetConeTriangleData(origin, forwardDirection, height, angle);
}

// The side from the first corner to the result lies opposite `angle2`. The two angles must add up
// to less than pi, or the sides never meet.
engine::Vec3 ConeHelper::GetTrianglePoint(float x1, float z1, float x2, float z2, float angle1, float angle2, float y) {
    // The known side, turned by the first angle and stretched by the law of sines.
    const float stretch = std::sin(angle2) / std::sin(std::numbers::pi_v<float> - angle1 - angle2);
    const float along = stretch * std::cos(angle1);
    const float across = stretch * std::sin(angle1);
    const float x = x2 - x1;
    const float z = z2 - z1;
    return {x1 + x * along + z * across, y, z1 + z * along - x * across};
}

engine::Mesh ConeHelper::GenerateTriangleMesh(const TriangleData& triangle) {
    engine::Mesh mesh;
    mesh.SetVertices({triangle.Point1, triangle.Point2, triangle.Point3});
    mesh.SetTriangles({0, 1, 2});
    return mesh;
}

}  // namespace game
