/*
 * Covers the path from model descriptions to meshes, the camera's conversions, particle effects
 * and the choice of edge smoothing. Model tests put a description into the TestWorld's content,
 * load it as a Mesh and judge it by its volume, sub-meshes and materials. Particle tests let the
 * world run and read back the corners that would be drawn. The world has to outlive what is loaded
 * from it, so each test keeps it in a local variable.
 */
#include <stdexcept>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Library.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/EdgeGovernor.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/Model.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

support::Content ModelOf(const std::string& parts) {
    return {{"Model", "{kind: Model, parts: [" + parts + "]}"}};
}

const Mesh& MeshOfModel() {
    return Resources::Load<Model>("Model")->GetMesh();
}

/// Comes out right only when the surface is closed and every triangle faces outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // The shift keeps the faces of a model off the origin. A face in a plane through the origin
    // adds nothing to the sum, so its absence would go unnoticed; a closed surface has the same
    // volume wherever it stands.
    const auto corner = [&](std::size_t index) { return mesh.Vertices()[mesh.Triangles()[index]] + Vec3(1, 2, 3); };
    for (std::size_t first = 0; first < mesh.Triangles().size(); first += 3) {
        // Signed volume of the tetrahedron between the triangle and the origin; a triangle facing
        // inwards counts with the wrong sign.
        volume += glm::dot(corner(first), glm::cross(corner(first + 1), corner(first + 2))) / 6;
    }
    return volume;
}

std::vector<ParticleVertex> CornersOf(ParticleEffect& effect) {
    std::vector<ParticleVertex> corners;
    effect.AppendTriangles(corners);
    return corners;
}

TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
    TestWorld world("[{name: Eye, position: [0, 10, 0], rotation: [90, 0, 0], Camera: {fieldOfView: 90}}]");
    Screen::SetSize(400, 800);
    const Camera& camera = *Camera::Main();

    // The camera looks straight down from 10 units up, so z holds the depth of 10 and the world's
    // +z points up on the screen.
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vec3(200, 400, 10), 0.01f));
    // The field of view is vertical: 90 degrees show 10 units either way at depth 10, and half of
    // that sideways because the screen is half as wide as it is high. (5, 0, 10) is thus the top
    // right corner.
    EXPECT_THAT(camera.WorldToViewportPoint({5, 0, 10}), IsNear(Vec3(1, 1, 10), 0.001f));
    EXPECT_THAT(camera.ScreenToWorldPoint({0, 0, 10}), IsNear(Vec3(-5, 0, -10), 0.001f));
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToScreenPoint({0, 20, 0}).z, 0);

    const glm::vec4 clip = camera.ViewProjection() * glm::vec4(5, 0, 10, 1);
    EXPECT_THAT(Vec3(clip.x, clip.y, 0) / clip.w, IsNear(Vec3(1, 1, 0), 0.001f));

    world.At("Eye").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Model, EverySolidIsClosedAndFacesOutwards) {
    // The figures follow from geometry: the box with top 0 is a pyramid, 27 / 3 = 9, and the tube
    // is 2π * (1 - 0.25) = 4.71. The two prisms share one outline in opposite directions.
    // Mirroring on two axes makes four wedges of 4 and reverses the winding of some, which has to
    // be put right to reach 16.
    const std::pair<const char*, float> cases[] = {
        {"shape: Box, size: [1, 2, 3]", 6},
        {"shape: Box, size: 2, bevel: 0.2", 7.56f},
        {"shape: Box, size: 3, top: 0", 9},
        {"shape: Wedge, size: 2", 4},
        {"shape: Sphere, size: 2, sides: 40", 4.19f},
        {"shape: Dome, size: [2, 1, 2], sides: 40", 2.09f},
        {"shape: Capsule, size: [2, 4, 2], sides: 40", 10.47f},
        {"shape: Cylinder, size: 2, sides: 40", 6.28f},
        {"shape: Cylinder, size: 2, sides: 40, arc: 90", 1.57f},
        {"shape: Cone, size: 2, sides: 40", 2.09f},
        {"shape: Tube, size: 2, sides: 40, thickness: 0.5", 4.71f},
        {"shape: Torus, size: [4, 1, 4], sides: 40, arc: 180", 3.22f},
        {"shape: Prism, outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]", 3},
        {"shape: Prism, outline: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]]", 3},
        {"shape: Wedge, size: 2, at: [3, 0, 0], mirror: [X, Z]", 16}};
    for (const auto& [part, volume] : cases) {
        const TestWorld world("[]", ModelOf(fmt::format("{{{}}}", part)));
        // Two percent leaves room for the flat facets of a solid with 40 sides.
        EXPECT_NEAR(VolumeOf(MeshOfModel()), volume, volume * 0.02f) << part;
    }
}

TEST(Model, PartsAreCopiedAndTakeTheLooksTheyLeaveOpen) {
    support::Content content = ModelOf(R"(
        {model: Post, color: "#FF0000", at: [0, 0, 2], repeat: {count: 2, turn: 90}},
        {shape: Box, size: [5, 0.1, 5]})");
    content["Post"] = R"({kind: Model, parts: [{shape: Box, stand: true}, {shape: Box, color: "#0000FF"}]})";
    const TestWorld world("[]", content);

    const Mesh& mesh = MeshOfModel();
    // Two copies of a post with two parts, then the slab: indices 0 and 1 are the first copy, 2
    // and 3 the second, 4 the slab.
    ASSERT_EQ(mesh.SubMeshes().size(), 5u);
    // A quarter turn takes (0, 0, 2) to (2, 0, 0), and standing lifts the box by half its height.
    EXPECT_THAT(mesh.VertexRuns()[2].extent.Center(), IsNear(Vec3(2, 0.5f, 0), 0.001f));
    EXPECT_EQ(mesh.SubMeshes()[2].material.color, (Color{1, 0, 0}));
    // A colour given inside Post wins over the one given where it is placed; the red fills in just
    // where the part names none.
    EXPECT_EQ(mesh.SubMeshes()[3].material.color, (Color{0, 0, 1}));
    EXPECT_FALSE(mesh.SubMeshes()[3].material.isGround);
    EXPECT_TRUE(mesh.SubMeshes()[4].material.isGround);
}

TEST(Model, OneThatContainsItselfIsAMistakeAndNoCrash) {
    TestWorld world("[]", ModelOf("{shape: Box}, {parts: [{model: Model}]}"));
    Library::Current().CheckAll();
    EXPECT_EQ(world.log.TakeErrors("the model contains itself"), 1);
    // The part that leads back to the model is dropped, and the sound box beside it stays.
    EXPECT_EQ(MeshOfModel().SubMeshes().size(), 1u);
}

TEST(MeshHolder, RewritesItsOwnCopyOfTheModel) {
    TestWorld world("[{name: Barrel, MeshHolder: {model: Model}}]", ModelOf("{shape: Box}"));
    Mesh& mesh = world.Get<MeshHolder>().GetMesh();
    std::vector<Vec3> vertices = mesh.Vertices();
    for (Vec3& vertex : vertices) vertex *= 2;
    mesh.SetVertices(vertices);

    // Twice the size in three directions is 8 times the volume; the shared model must still
    // measure 1.
    EXPECT_NEAR(VolumeOf(*world.Get<MeshHolder>().DrawnMesh()), 8, 0.01f);
    EXPECT_NEAR(VolumeOf(MeshOfModel()), 1, 0.01f);
}

TEST(Mesh, RecalculatesNormalsAndRefusesIndicesWithoutAVertex) {
    const TestWorld world;
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    // Seen from -z these corners run clockwise, which is the front side here.
    EXPECT_THAT(mesh.Normals()[1], IsNear(-Forward, 0.001f));

    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::out_of_range);
    // The triangles still refer to index 2, so the vertices can't shrink to one. The check guards
    // each setter, not just the one for indices.
    EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), std::out_of_range);
    EXPECT_THROW(mesh.SetSubMeshes({{3, 3}}), std::out_of_range);
}

TEST(ParticleEffect, ABurstFliesEndsAndLeavesTheDiceAlone) {
    TestWorld world(R"([{name: Top, position: [5, 0, 0], ParticleEffect: {}, children: [
        {name: Burst, ParticleEffect: {emitters: [{shape: Chip, count: 3, life: 1, speed: 4, spread: 0, size: 0.01}]}}]}])");
    auto& burst = world.Get<ParticleEffect>("Top/Burst");
    EXPECT_FALSE(burst.IsPlaying());

    Random::Seed(7);
    const float nextThrow = Random::Value();
    // Seeding again rewinds the sequence; if the effect drew from the shared Random, the next
    // value would no longer match nextThrow.
    Random::Seed(7);
    world.Get<ParticleEffect>("Top").Play();
    world.Step(30);
    const std::vector<ParticleVertex> corners = CornersOf(burst);
    // A chip is drawn as two triangles, hence six corners for each of the three.
    ASSERT_EQ(corners.size(), 3u * 6);
    // Half a second at speed 4 is 2 units up, from a parent at x = 5. Playing the parent has
    // started the child too.
    EXPECT_THAT(corners[0].position, IsNear(Vec3(5, 2, 0), 0.02f));
    EXPECT_EQ(Random::Value(), nextThrow);

    // Brings the total to 1.1 seconds, just past the chips' life of 1.
    world.RunFor(0.6f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(CornersOf(burst).empty());
}

TEST(ParticleEffect, ALoopRunsUntilSwitchedOffAndItsTrailStaysBehind) {
    TestWorld world(R"([{name: Smoke, ParticleEffect: {loop: true, playWhenShown: true,
        emitters: [{shape: Chip, count: 4, life: 1, size: 0.01, trail: true}]}}])");
    auto& smoke = world.Get<ParticleEffect>();
    world.RunFor(5.1f);
    EXPECT_EQ(CornersOf(smoke).size(), 4u * 6);

    smoke.GetTransform().SetPosition({9, 0, 0});
    world.Step();
    // With a trail, chips already released keep their place in the world when the effect moves
    // away.
    EXPECT_THAT(CornersOf(smoke)[0].position, IsNear(Vec3(0), 0.02f));

    smoke.Owner().SetActive(false);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST(ParticleEffect, OnlyThoseOnACanvasGoOnWhileTheGameIsPaused) {
    TestWorld world(R"([{name: World, ParticleEffect: {playWhenShown: true, emitters: [{}]}},
                        {name: Screen, ParticleEffect: {playWhenShown: true, emitters: [{}], onCanvas: true}}])");
    Time::SetScale(0);
    // A second passes while game time stands still: the effect on the canvas finishes, the other
    // has not aged and still plays.
    world.Step(60);
    EXPECT_TRUE(world.Get<ParticleEffect>("World").IsPlaying());
    EXPECT_FALSE(world.Get<ParticleEffect>("Screen").IsPlaying());
}

TEST(EdgeGovernor, FollowsTheLoadButNotASingleStall) {
    EdgeGovernor governor;
    const auto after = [&](int frames, float seconds) {
        for (int frame = 0; frame < frames; ++frame) governor.Note(seconds);
        return governor.Current();
    };
    // The governor keeps its state from one line to the next, so these four have to stay in order.
    EXPECT_EQ(after(3, 0.5f), Edges::Smooth);
    EXPECT_EQ(after(60, 0.03f), Edges::Jagged);
    // 9 ms is faster than the load that caused the switch but not fast enough to undo it. The
    // space between the two limits keeps the edges from flickering back and forth.
    EXPECT_EQ(after(600, 0.009f), Edges::Jagged);
    EXPECT_EQ(after(60, 0.002f), Edges::Smooth);
}

}  // namespace
}  // namespace engine
