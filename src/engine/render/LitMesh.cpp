/*
 * Lights a mesh on the CPU for one renderer and keeps the result until something it depends on
 * changes. `Update` gathers those inputs and compares them with the last ones; on a difference
 * `Rebuild` makes one piece per submesh through `LightPiece`. The pieces are views into this
 * cache's vertices and the mesh's triangles, so they must not be used after a rebuild or a change
 * to the mesh. `DrawList` copies them into its batches.
 */
#include "engine/render/LitMesh.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"

namespace engine {

namespace {

/// How far round a shape the sunlight reaches past its edge, which keeps small round things from looking harsh.
constexpr float Wrap = 0.25f;
// Caps faces turned straight to the sun. With `toSun.y` at 0.84 such a face would get 1.25 / 1.09,
// about 1.15, and is held at 1.12.
constexpr float BrightestSun = 1.12f;

/// How much darker the shade is on an underside than on a top.
constexpr float SkyFalloff = 0.11f;

/// Highlights are placed for a viewer above and behind, where the game's camera always is.
constexpr Vec3 ToViewer{0, 0.82f, -0.57f};

/// A dissolving model's shadow goes when this much of it is gone.
constexpr float ShadowlessDissolve = 0.5f;

glm::vec4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Turns normals as the inverse transpose does, up to a factor, and also exists for a matrix that flattens.
glm::mat3 Cofactors(const glm::mat3& matrix) {
    // Stretching x by 2 gives the diagonal (1, 2, 2): normals lean away from the stretched axis,
    // as they should.
    return {glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]), glm::cross(matrix[0], matrix[1])};
}

/// The light on one material.
class Lighting {
public:
    // Glow pulls sun and shade towards white and removes the falloff, so that at a glow of 1 the
    // material shows its own colour from all sides. `_sunScale` makes level ground come out at a
    // sunlight of exactly 1.
    Lighting(const Light& light, const Material& material)
        : _toSun(light.toSun),
          _halfway(material.gloss > 0 ? glm::normalize(light.toSun + ToViewer) : Up),
          _sun(glm::mix(Vec3(Channels(light.sun)), Vec3(1), material.glow)),
          _shade(glm::mix(Vec3(Channels(light.shade)), Vec3(1), material.glow)),
          _skyFalloff(SkyFalloff * (1 - material.glow)),
          _sunScale(1 / (light.toSun.y + Wrap)),
          _gloss(material.gloss) {}

    Vec3 Lit(Vec3 color, Vec3 normal) const {
        const float sunlight = glm::clamp((glm::dot(normal, _toSun) + Wrap) * _sunScale, 0.0f, BrightestSun);
        // Without glow a top gets the full shade, a side 0.89 of it and an underside 0.78.
        // Sunlight above 1 carries the mix past the sun's colour.
        const Vec3 lit = color * glm::mix(_shade * (1 + _skyFalloff * (normal.y - 1)), _sun, sunlight);
        if (_gloss <= 0) return lit;

        float highlight = std::max(glm::dot(normal, _halfway), 0.0f);
        // Four squarings raise it to the 16th power, which keeps the highlight small: 0.9 falls to
        // about 0.19.
        for (int squaring = 0; squaring < 4; ++squaring) highlight *= highlight;
        return lit + highlight * _gloss * 0.5f;
    }

private:
    Vec3 _toSun;
    Vec3 _halfway;
    Vec3 _sun;
    Vec3 _shade;
    float _skyFalloff;
    float _sunScale;
    float _gloss;
};

}  // namespace

const std::vector<LitMesh::Piece>& LitMesh::Update(const ModelRenderer& renderer, const Mesh& mesh,
                                                   const Light& light) {
    // Must come before `_inputs` is replaced, as it compares against the revision of the last
    // update.
    if (mesh.Revision() != _inputs.meshRevision) {
        _hasTeamParts = std::ranges::any_of(mesh.SubMeshes(), [](const SubMesh& part) { return part.material.isTeam; });
    }
    // Whatever affects the lit vertices has to be listed here, or a change to it would leave stale
    // pieces. The team's colour is held at a default for meshes without team parts, so that it
    // cannot cause needless work for them.
    const Inputs inputs{.mesh = &mesh,
                        .meshRevision = mesh.Revision(),
                        .matrix = renderer.GetTransform().Matrix(),
                        .light = light,
                        .color = renderer.color,
                        .teamColor = _hasTeamParts ? renderer.TeamColor() : Color{},
                        .dissolve = Clamp01(renderer.GetFloat(ModelRenderer::DissolveProperty)),
                        .hasShadow = renderer.hasShadow};
    if (inputs != _inputs) {
        _inputs = inputs;
        Rebuild();
    }
    return _pieces;
}

void LitMesh::Rebuild() {
    _pieces.clear();
    _vertices.clear();
    const glm::mat3 linear(_inputs.matrix);
    const bool isMirrored = glm::determinant(linear) < 0;
    // A fully dissolved model has no pieces. Its inputs are already stored, so it is not rebuilt
    // until one of them changes.
    if (_inputs.dissolve >= 1) return;

    // The pieces point into the vertices, which therefore must not move.
    std::size_t vertexCount = 0;
    for (const VertexRun& run : _inputs.mesh->VertexRuns()) vertexCount += run.count;
    _vertices.reserve(vertexCount);

    // The cofactors carry the sign of the determinant, so a mirroring matrix would turn normals
    // inwards without the -1.
    const glm::mat3 forNormals = Cofactors(linear) * (isMirrored ? -1.0f : 1.0f);
    for (std::size_t index = 0; index < _inputs.mesh->SubMeshes().size(); ++index) {
        // Submeshes and vertex runs are paired by index.
        _pieces.push_back(LightPiece(index, forNormals));
        _pieces.back().isMirrored = isMirrored;
    }
}

LitMesh::Piece LitMesh::LightPiece(std::size_t subMeshIndex, const glm::mat3& forNormals) {
    const Mesh& mesh = *_inputs.mesh;
    const SubMesh& subMesh = mesh.SubMeshes()[subMeshIndex];
    const VertexRun& run = mesh.VertexRuns()[subMeshIndex];
    const Material& material = subMesh.material;

    const Color tint = material.isTeam ? _inputs.color * _inputs.teamColor : _inputs.color;
    const glm::vec4 topColor = Channels(material.color * tint);
    const glm::vec4 bottomColor = Channels(material.bottomColor.value_or(material.color) * tint);
    // Colour per unit of height in the mesh's own space. From 0.5 at the bottom to 1 at the top of
    // a part 2 high, the slope is 0.25 and the middle gets 0.75. The minimum avoids dividing by
    // zero for a flat part, which takes the bottom colour.
    const glm::vec4 colorSlope = (topColor - bottomColor) / std::max(run.extent.Size().y, 1e-4f);
    // One see-through end makes the whole piece translucent. Dissolving is left out, as it has a
    // pass of its own.
    const bool isTranslucent = std::min(topColor.a, bottomColor.a) < 1;
    const float remains = 1 - _inputs.dissolve;
    const Lighting lighting(_inputs.light, material);
    const glm::mat3 linear(_inputs.matrix);
    const Vec3 origin(_inputs.matrix[3]);

    float top = std::numeric_limits<float>::lowest();
    for (int index = run.first; index < run.first + run.count; ++index) {
        const Vec3 local = mesh.Vertices()[index];
        const Vec3 position = linear * local + origin;
        const Vec3 normal = forNormals * mesh.Normals()[index];
        const glm::vec4 color = bottomColor + colorSlope * (local.y - run.extent.low.y);
        // The tiny addend turns a normal of length zero into a zero vector instead of NaN.
        const Vec3 lit = lighting.Lit(color, normal * glm::inversesqrt(SqrLength(normal) + 1e-30f));
        const float alpha = color.a * remains;
        // Translucent colours are multiplied by their alpha here. An opaque piece that dissolves
        // keeps its full colour and carries what remains of it in alpha.
        _vertices.push_back({position, LitVertex::Pack({isTranslucent ? lit * alpha : lit, alpha})});
        top = std::max(top, position.y);
    }

    // Dissolving goes before ground, and translucency, chosen below, before both.
    const Pass opaquePass = remains < 1 ? Pass::Dissolving : material.isGround ? Pass::Ground : Pass::Solid;
    // `last` picks the vertices just pushed, so the piece must be made before the next one adds
    // its own. `Rebuild` fills in `isMirrored` afterwards.
    return {.vertices = std::span(_vertices).last(run.count),
            .triangles = std::span(mesh.Triangles()).subspan(subMesh.firstIndex, subMesh.indexCount),
            .firstVertex = run.first,
            .isMirrored = false,
            .bounds = run.extent.ToBounds().Transformed(_inputs.matrix),
            .top = top,
            .pass = isTranslucent ? Pass::Translucent : opaquePass,
            .isGround = material.isGround,
            .hasShadow = _inputs.hasShadow && material.hasShadow && !material.isGround && !isTranslucent &&
                         _inputs.dissolve < ShadowlessDissolve};
}

}  // namespace engine
