/*
 * Draws the world in four passes that share one vertex shader and one triangle stream. Each frame
 * lays out the shadow mask, collects the batches with that mask at hand, finishes and uploads it,
 * and only then draws, since the ground pass reads it. The three opaque passes write depth; the
 * translucent one comes last and blends over them.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Fog.h"

namespace engine {

namespace {

// All light is in the vertices already. What a pass does not read, the linker drops.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 litColor;
uniform mat4 viewProjection;
uniform mat4 shadowProjection;
uniform vec2 fogLine;
out vec4 color;
out float fog;
out vec3 inShadowMask;
out vec3 inWorld;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    color = litColor;
    fog = (gl_Position.w - fogLine.x) * fogLine.y;
    inShadowMask = (shadowProjection * vec4(position, 1.0)).xyz;
    inWorld = position;
})";

constexpr std::string_view FragmentHead = R"(
in vec4 color;
in float fog;
uniform vec3 sky;
out vec4 pixel;
vec4 Fogged(vec3 lit, float alpha) { return vec4(mix(lit, sky * alpha, clamp(fog, 0.0, 1.0)), alpha); }
)";

constexpr std::string_view SolidSource = "void main() { pixel = Fogged(color.rgb, 1.0); }";

// Alpha tells how much is left, set against a wavy pattern from 0 to 1. At alpha 0.5 the threshold
// is 0.55: a pattern of 0.6 is discarded, 0.53 glows pale yellow, 0.49 orange, and 0.4 keeps its
// colour. The factor 1.1 leaves a margin of at least 0.1 at alpha 1, so a whole thing shows no
// embers.
constexpr std::string_view DissolvingSource = R"(
in vec3 inWorld;
void main() {
    vec3 wave = sin(inWorld * 4.3 + 1.7 * sin(inWorld.yzx * 3.1));
    float margin = color.a * 1.1 - (0.5 + (wave.x + wave.y + wave.z) / 6.0);
    if (margin < 0.0) discard;
    vec3 ember = mix(vec3(1.0, 0.95, 0.6), vec3(1.0, 0.45, 0.1), step(0.035, margin));
    pixel = Fogged(mix(ember, color.rgb, step(0.08, margin)), 1.0);
})";

// Ground is shaded only by cover higher than itself, fading in over 0.01 of the height range, or
// 0.16 m. Ground at y = 0 has z = 3/16; cover at y = 1 stores about 4/16, which gives full shadow.
constexpr std::string_view GroundSource = R"(
in vec3 inShadowMask;
uniform sampler2D shadowMask;
uniform vec3 shade;
void main() {
    vec2 cover = texture(shadowMask, inShadowMask.xy).rg;
    float shadow = cover.r * clamp((cover.g - inShadowMask.z) * 100.0, 0.0, 1.0);
    pixel = Fogged(color.rgb * mix(vec3(1.0), shade, shadow), 1.0);
})";

constexpr std::string_view TranslucentSource = "void main() { pixel = Fogged(color.rgb, color.a); }";

Shader ShaderWith(std::string_view fragmentSource) {
    return Shader(VertexSource, std::string(FragmentHead).append(fragmentSource));
}

/// Where the fog begins, and how much of it each further metre adds.
Vec2 FogLine() {
    // A start of 20 and an end of 60 give (20, 0.025), so a depth of 40 is half fogged. Without
    // fog both are 0, and so is the result.
    const Fog& fog = Fog::Current();
    return fog.isActive ? Vec2(fog.start, 1 / std::max(fog.end - fog.start, 0.01f)) : Vec2(0);
}

}  // namespace

WorldRenderer::WorldRenderer()
    : _shaders{ShaderWith(SolidSource), ShaderWith(DissolvingSource), ShaderWith(GroundSource),
               ShaderWith(TranslucentSource)},
      _stream(sizeof(LitVertex),
              {{offsetof(LitVertex, position), 3}, {offsetof(LitVertex, color), 4, TriangleStream::Format::Color}}) {
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RG8, ShadowMask::Size, ShadowMask::Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

WorldRenderer::~WorldRenderer() {
    glDeleteTextures(1, &_shadowTexture);
}

void WorldRenderer::Draw(const Camera& camera, const Light& light) {
    _shadows->Begin(camera, light.toSun);
    _list.Collect(camera, light, *_shadows);
    // The sampler uniform is not set here and keeps GL's initial 0, so the mask goes into unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ShadowMask::Size, ShadowMask::Size, GL_RG, GL_UNSIGNED_BYTE,
                    _shadows->Finish());

    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    for (const Pass pass : {Pass::Solid, Pass::Dissolving, Pass::Ground}) DrawPass(pass, camera, light);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent things are still hidden by nearer opaque ones but do not hide each other. The
    // mask stays off afterwards, so whoever clears depth next must turn it on.
    glDepthMask(GL_FALSE);
    DrawPass(Pass::Translucent, camera, light);
}

void WorldRenderer::DrawPass(Pass pass, const Camera& camera, const Light& light) {
    const DrawList::Batch& batch = _list.BatchOf(pass);
    if (batch.indices.empty()) return;

    // The order of the shaders in the constructor must match the values of Pass.
    const Shader& shader = _shaders[static_cast<std::size_t>(pass)];
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    glUniformMatrix4fv(shader.Uniform("shadowProjection"), 1, GL_FALSE, glm::value_ptr(_shadows->Projection()));
    glUniform2fv(shader.Uniform("fogLine"), 1, glm::value_ptr(FogLine()));
    glUniform3f(shader.Uniform("sky"), light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(shader.Uniform("shade"), light.shade.r, light.shade.g, light.shade.b);

    _stream.Draw(std::as_bytes(std::span(batch.vertices)), batch.indices);
}

}  // namespace engine
