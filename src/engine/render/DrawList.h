#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Frustum.h"
#include "engine/render/LitMesh.h"

namespace engine {

class Camera;
class ShadowMask;

/// Everything a camera sees, as one batch of triangles for each pass. What is out of view or turned away is left out
/// here, where that is far cheaper than in a software GL.
class DrawList {
public:
    struct Batch {
        std::vector<LitVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    /// Also paints the shadows that fall into the view.
    void Collect(const Camera& camera, const Light& light, ShadowMask& shadows);

    const Batch& BatchOf(Pass pass) const { return _batches[static_cast<std::size_t>(pass)]; }
    std::size_t TriangleCount() const;

private:
    /// A piece whose turn depends on the others. The lowest rank is drawn first.
    struct Queued {
        float rank;
        const LitMesh::Piece* piece;
    };

    void Look(const Camera& camera, const Light& light);
    bool SeesShadowOf(const Bounds& bounds) const;
    void Take(const LitMesh::Piece& piece);
    void Append(const LitMesh::Piece& piece);
    void AppendParticles(Quat facing);

    Vec3 _eye{0};
    Vec3 _toSun = Up;
    Frustum _view;
    std::array<Batch, 4> _batches;
    std::vector<Queued> _queue;
    std::vector<ParticleVertex> _particles;
};

}  // namespace engine
