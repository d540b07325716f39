/*
 * Turns a model's tree of parts into a single mesh, once, when it is first asked for. GetMesh
 * hands the model to a MeshBuilder, which walks parts, groups and inner models and passes the
 * matrix, finish and brightness down through a Context. Every surface it places is appended to one
 * shared list of vertices and becomes a sub-mesh with its own material. Check walks the same tree
 * beforehand to report mistakes in the content, among them a model that contains itself.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelPart.h"
#include "engine/render/Noise.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {

constexpr int RockVariants = 5;

// A part this low and wide counts as ground unless it says otherwise.
constexpr float TallestSlab = 0.45f;
constexpr float NarrowestSlab = 1.2f;

bool IsSlab(Vec3 size) {
    // Anything almost flat counts, however narrow. Otherwise 2 x 0.3 x 1.5 is a slab, while 2 x
    // 0.3 x 1 is too narrow.
    return size.y < 0.01f || (size.y <= TallestSlab && std::min(size.x, size.z) >= NarrowestSlab);
}

Material MaterialOf(const Finish& finish, float brightness, Vec3 size) {
    const Color shade{brightness, brightness, brightness};
    return {.color = finish.color.value_or(Color{}) * shade,
            .bottomColor = finish.bottomColor ? std::optional(*finish.bottomColor * shade) : std::nullopt,
            .glow = finish.glow.value_or(0),
            .gloss = finish.gloss.value_or(0),
            .isTeam = finish.isTeam.value_or(false),
            .isGround = finish.isGround.value_or(IsSlab(size)),
            .hasShadow = finish.hasShadow.value_or(true)};
}

/// Flattens a tree of parts into one mesh.
class MeshBuilder {
public:
    /// What a part gets from those that hold it.
    struct Context {
        Mat4 matrix{1};
        Finish finish{};
        float brightness = 1;
    };

    void AddModel(const Model& model, const Context& context) {
        if (std::ranges::find(_openModels, &model) != _openModels.end()) return;  // The content check reports it.
        // Holds only the models being unfolded at the moment, so a model may stand twice side by
        // side but not within itself.
        _openModels.push_back(&model);
        for (const ModelPart& part : model.Parts()) AddPart(part, context);
        _openModels.pop_back();
    }

    Mesh Build(std::string name) {
        Mesh mesh(std::move(name));
        // The order matters: normals are fitted to the number of vertices, triangles are checked
        // against the vertices, and SetTriangles would overwrite sub-meshes that were set earlier.
        mesh.SetVertices(std::move(_whole.vertices));
        mesh.SetNormals(std::move(_whole.normals));
        mesh.SetTriangles(std::move(_whole.triangles));
        mesh.SetSubMeshes(std::move(_subMeshes));
        return mesh;
    }

private:
    void AddPart(const ModelPart& part, const Context& outer) {
        for (const Mat4& placement : part.Placements()) {
            // The brightness multiplies down the tree: with `vary` 0.1 a copy gets 0.9 to 1.1
            // times that of its holder. A number is drawn even when `vary` is 0, so varying one
            // part leaves the shades of the others alone.
            const Context context{outer.matrix * placement, part.finish.Within(outer.finish),
                                  outer.brightness * (1 + part.vary * _noise.Signed())};
            if (part.shape != Shape::None) AddSurface(SurfaceOf(part), context);
            if (part.model != nullptr) AddModel(*part.model, context);
            for (const ModelPart& inner : part.parts) AddPart(inner, context);
        }
    }

    const Surface& SurfaceOf(const ModelPart& part) {
        // Rocks take the variants in turn over the whole model, so the sixth rock has the shape of
        // the first again if both come from the same part.
        const int variant = part.shape == Shape::Rock ? _rockCount++ % RockVariants : 0;
        // Copies of a part share one surface, also when its model is used several times. A map
        // does not move its entries, so the returned reference survives later insertions.
        const auto [entry, isNew] = _surfaces.try_emplace({&part, variant});
        if (isNew) entry->second = BuildPrimitive(part, variant);
        return entry->second;
    }

    void AddSurface(const Surface& surface, const Context& context) {
        const auto firstVertex = static_cast<int>(_whole.vertices.size());
        const std::size_t firstIndex = _whole.triangles.size();
        const glm::mat3 linear(context.matrix);
        const float determinant = glm::determinant(linear);
        // A copy flattened to nothing has no inverse for its normals. It is left out before
        // anything is appended.
        if (determinant == 0) return;

        // The inverse transpose keeps normals at right angles to their surface when the scale is
        // uneven.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
        Extent extent;
        for (std::size_t index = 0; index < surface.vertices.size(); ++index) {
            extent.Add(_whole.vertices.emplace_back(context.matrix * glm::vec4(surface.vertices[index], 1)));
            _whole.normals.push_back(Normalized(forNormals * surface.normals[index]));
        }
        for (const int index : surface.triangles) _whole.triangles.push_back(firstVertex + index);
        // A mirroring matrix turns the corners the other way round. Reversing the whole run turns
        // each triangle back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        if (determinant < 0) std::ranges::reverse(std::span(_whole.triangles).subspan(firstIndex));
        // The extent is that of the placed copy, so scale and rotation count when the material is
        // tested for being a slab.
        _subMeshes.push_back(
            {firstIndex, surface.triangles.size(), MaterialOf(context.finish, context.brightness, extent.Size())});
    }

    Surface _whole;
    std::vector<SubMesh> _subMeshes;
    std::map<std::pair<const ModelPart*, int>, Surface> _surfaces;
    std::vector<const Model*> _openModels;
    Noise _noise{0};
    int _rockCount = 0;
};

bool Contains(const std::vector<ModelPart>& parts, const Model& wanted, std::vector<const Model*>& visited) {
    return std::ranges::any_of(parts, [&](const ModelPart& part) {
        if (part.model == &wanted || Contains(part.parts, wanted, visited)) return true;
        // Each model is searched once, which also ends the search in a loop that does not pass
        // through `wanted`.
        if (part.model == nullptr || std::ranges::find(visited, part.model) != visited.end()) return false;
        visited.push_back(part.model);
        return Contains(part.model->Parts(), wanted, visited);
    });
}

void CheckParts(const std::vector<ModelPart>& parts, const Location& where, Mistakes& mistakes) {
    for (const ModelPart& part : parts) {
        if (part.shape == Shape::None && part.model == nullptr && part.parts.empty()) {
            mistakes.Add(where, "a part of the model has no shape, model or parts");
        }
        // A size written out as 1 1 1 equals the default and goes unnoticed.
        if (part.shape == Shape::None && part.size != Vec3(1)) {
            mistakes.Add(where, "only a shape has a size; a model or a group takes a scale");
        }
        if (part.shape == Shape::Prism && part.outline.size() < 3) {
            mistakes.Add(where, "a Prism needs an outline of at least three points");
        }
        CheckParts(part.parts, where, mistakes);
    }
}

}  // namespace

// Defined here because the header only declares Mesh and ModelPart, and destroying the members
// needs the whole types.
Model::Model() = default;
Model::~Model() = default;

void Model::Describe(Fields& fields) {
    fields.Required("parts", _parts);
}

void Model::Check(Mistakes& mistakes) const {
    CheckParts(_parts, Source(), mistakes);
    std::vector<const Model*> visited;
    if (Contains(_parts, *this, visited)) mistakes.Add(Source(), "the model contains itself");
}

const Mesh& Model::GetMesh() const {
    // The mesh is kept from the first call on, so the parts have to be read before it.
    if (!_mesh) {
        MeshBuilder builder;
        builder.AddModel(*this, {});
        _mesh = std::make_unique<Mesh>(builder.Build(Path()));
    }
    return *_mesh;
}

}  // namespace engine
