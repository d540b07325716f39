#pragma once

#include "engine/core/Math.h"

namespace engine {
class Mesh;
}

namespace game {

class UnitData;

/// The corners of a triangle.
struct TriangleData {
    /// Moves it so that the first corner is at the origin.
    void TransformToZero();

    engine::Vec3 Point1{0};
    engine::Vec3 Point2{0};
    engine::Vec3 Point3{0};
};

/// The cones in which units see and strike.
class ConeHelper {
public:
    /// `maxAngle` is half the opening, in degrees. The cone's surface is outside.
    static bool IsPointInsideCone(engine::Vec3 point, engine::Vec3 coneOrigin, engine::Vec3 coneDirection,
                                  float maxAngle, float maxDistance);

    /// The outline from above: the tip, the right corner, the left corner. `angle` is the full opening, in degrees.
    static TriangleData GetConeTriangleData(engine::Vec3 origin, engine::Vec3 forwardDirection, float height,
                                            float angle);
    static TriangleData GetConeTriangleData(const UnitData& data, engine::Vec3 forwardDirection, float height,
                                            float angle, bool isOriginZero);

    /// The third corner of a level triangle, from two corners and the angles at them in radians.
    static engine::Vec3 GetTrianglePoint(float x1, float z1, float x2, float z2, float angle1, float angle2, float y);

    static engine::Mesh GenerateTriangleMesh(const TriangleData& triangle);
};

}  // namespace game
