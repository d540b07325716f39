/*
 * Gathers what a camera sees into one batch per pass. `Collect` resets the last frame's lists,
 * culls whole models, then their lit pieces, and passes on the shadows in view. Solid and
 * dissolving pieces go straight into their batch; ground and translucent ones wait in a queue
 * until they are sorted. Particles come last.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Roll.h"
#include "engine/render/ShadowMask.h"

namespace engine {

namespace {

/// Puts translucent ground (water, marks) before everything else that is translucent.
constexpr float GroundRank = -1e4f;

}  // namespace

void DrawList::Collect(const Camera& camera, const Light& light, ShadowMask& shadows) {
    Look(camera, light);
    for (ModelRenderer* renderer : Roll<ModelRenderer>::Members()) {
        const Mesh* mesh = renderer->DrawnMesh();
        if (mesh == nullptr) continue;
        const Bounds bounds = mesh->GetBounds().Transformed(renderer->GetTransform().Matrix());
        // Testing the whole model first spares relighting one that is out of view. A model out of
        // view still counts if its shadow may fall into it.
        if (bounds.radius <= 0 || !(_view.Touches(bounds) || SeesShadowOf(bounds))) continue;

        for (const LitMesh::Piece& piece : renderer->Cache().Update(*renderer, *mesh, light)) {
            const bool isSeen = _view.Touches(piece.bounds);
            if (isSeen) Take(piece);
            if (piece.hasShadow && (isSeen || SeesShadowOf(piece.bounds))) shadows.Add(piece);
        }
    }

    // One sort serves both queued passes, as each piece still goes into the batch of its own pass.
    // The queue points into the renderers' caches, so it is emptied into the batches before those
    // can be updated again.
    std::ranges::stable_sort(_queue, {}, &Queued::rank);
    for (const Queued& queued : _queue) Append(*queued.piece);
    AppendParticles(camera.GetTransform().Rotation());
}

std::size_t DrawList::TriangleCount() const {
    std::size_t count = 0;
    for (const Batch& batch : _batches) count += batch.indices.size() / 3;
    return count;
}

void DrawList::Look(const Camera& camera, const Light& light) {
    _eye = camera.GetTransform().Position();
    _toSun = light.toSun;
    _view = Frustum(camera.ViewProjection());

    _queue.clear();
    for (Batch& batch : _batches) {
        batch.vertices.clear();
        batch.indices.clear();
    }
}

bool DrawList::SeesShadowOf(const Bounds& bounds) const {
    // Slides the ball along the sunlight down to height 0 and widens it by the shadow's longest
    // stretch. With `_toSun` (0.6, 0.8, 0), a ball of radius 1 at (0, 4, 0) gives one of radius
    // 1.25 at (-3, 0, 0). Needs `_toSun.y` above zero.
    return _view.Touches({bounds.center - _toSun * (bounds.center.y / _toSun.y), bounds.radius / _toSun.y});
}

void DrawList::Take(const LitMesh::Piece& piece) {
    if (piece.pass == Pass::Ground) {
        // From the top down, so that the layers beneath are not shaded only to be painted over.
        _queue.push_back({-piece.top, &piece});
    } else if (piece.pass == Pass::Translucent) {
        // Ground goes from the bottom up and the rest from far to near: a puddle at height 0.1
        // ranks -9999.9, glass 20 away -20 and glass 5 away -5.
        _queue.push_back({piece.isGround ? GroundRank + piece.top : -glm::distance(piece.bounds.center, _eye), &piece});
    } else {
        Append(piece);
    }
}

void DrawList::Append(const LitMesh::Piece& piece) {
    Batch& batch = _batches[static_cast<std::size_t>(piece.pass)];
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), piece.vertices.begin(), piece.vertices.end());

    // Every triangle is written and only those that face the eye are kept, since a branch here is a coin toss.
    std::size_t count = batch.indices.size();
    batch.indices.resize(count + piece.triangles.size());
    for (std::size_t first = 0; first + 2 < piece.triangles.size(); first += 3) {
        std::array<Vec3, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // Mesh indices count from the mesh's first vertex, but the piece holds just its own
            // run. With a `firstVertex` of 100 and a `base` of 40, index 103 becomes 3 in the
            // piece and 43 in the batch.
            const int vertex = piece.triangles[first + corner] - piece.firstVertex;
            corners[corner] = piece.vertices[vertex].position;
            batch.indices[count + corner] = base + vertex;
        }
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // Mirroring reverses the winding and with it the computed normal, so the test is flipped
        // too.
        const bool facesEye = (glm::dot(normal, _eye - corners[0]) > 0) != piece.isMirrored;
        // A rejected triangle does not advance the count, so the next one overwrites it and the
        // last resize trims what remains.
        count += 3 * static_cast<std::size_t>(facesEye);
    }
    batch.indices.resize(count);
}

// Particles follow the sorted translucent pieces without being ranked among them. Their triangles
// share no vertices, so each vertex gets an index of its own.
void DrawList::AppendParticles(Quat facing) {
    _particles.clear();
    for (ParticleEffect* effect : Roll<ParticleEffect>::Members()) {
        if (effect->IsOnCanvas() || !effect->IsPlaying()) continue;
        const Bounds bounds = Bounds{Vec3(0), effect->Reach()}.Transformed(effect->GetTransform().Matrix());
        if (_view.Touches(bounds)) effect->AppendTriangles(_particles, facing);
    }

    Batch& batch = _batches[static_cast<std::size_t>(Pass::Translucent)];
    for (const auto& [position, color] : _particles) {
        batch.indices.push_back(static_cast<std::uint32_t>(batch.vertices.size()));
        batch.vertices.push_back({position, LitVertex::Pack({color.r, color.g, color.b, color.a})});
    }
}

}  // namespace engine
