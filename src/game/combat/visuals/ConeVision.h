#pragma once

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshHolder;
}

namespace game {

/// A flat slab that shows a cone of sight. Its rays stop at obstacles, so the shape hugs walls.
class ConeVision final : public engine::Component {
public:
    float visionDistance = 0;
    float fieldOfView = 0;  ///< The full opening, in degrees.
    engine::LayerMask raycastMask;
    engine::Ref<engine::MeshHolder> meshFilter;  ///< The slab takes on the material of the mesh that it replaces.
    int raycastCount = 10;
    float meshHeight = 1;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void CalculateVision();

    /// The points are the ends of the rays in this object's space, from left to right.
    void RegenerateMesh(const std::vector<engine::Vec3>& points);

private:
    void OnFrame(float /*deltaTime*/) override { CalculateVision(); }

    engine::Vec3 CastRay(int index) const;
    std::vector<engine::Vec3> VerticesAround(const std::vector<engine::Vec3>& points) const;
};

}  // namespace game
