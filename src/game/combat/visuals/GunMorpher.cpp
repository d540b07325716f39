/*
 * Moves a bulge through a set of meshes by rewriting their vertices at every step of a timed
 * sequence. The rest shapes are copied once, before the first change, and each step starts from
 * those copies, so bulges do not add up.
 */
#include "game/combat/visuals/GunMorpher.h"

#include <cstddef>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/render/MeshHolder.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void GunMorpher::Describe(engine::Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("size", size);
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("filters", filters);
}

void GunMorpher::Reset() {
    KeepOriginals();
    for (std::size_t index = 0; index < filters.size(); ++index) {
        filters[index]->GetMesh().SetVertices(_originals[index]);
    }
}

engine::Sequence GunMorpher::Morph(engine::Vec3 start, engine::Vec3 end) {
    return Helper::Crt(time, [self = engine::Ref<GunMorpher>(this), start, end](float progress) {
        // The reference is tested because the sequence may outlive the component. The step that
        // reaches 1 restores the rest shape instead of drawing a bulge.
        if (self) progress < 1 ? self->BulgeAt(glm::mix(start, end, progress)) : self->Reset();
    });
}

void GunMorpher::KeepOriginals() {
    // Runs once, so `filters` must be complete by then; a mesh added later has no copy at its
    // index.
    if (std::exchange(_isInit, true)) return;
    for (const auto& filter : filters) _originals.push_back(filter->GetMesh().Vertices());
}

void GunMorpher::BulgeAt(engine::Vec3 point) {
    KeepOriginals();
    for (std::size_t index = 0; index < filters.size(); ++index) {
        std::vector<engine::Vec3> vertices = _originals[index];
        for (engine::Vec3& vertex : vertices) {
            // Inside the ball, a vertex goes halfway out to its surface.
            if (glm::distance(point, vertex) >= size) continue;
            // With a size of 0.2, a vertex 0.1 away from the centre moves out to 0.15.
            vertex = (vertex + point + size * engine::Normalized(vertex - point)) / 2.0f;
        }
        filters[index]->GetMesh().SetVertices(std::move(vertices));
    }
}

}  // namespace game
