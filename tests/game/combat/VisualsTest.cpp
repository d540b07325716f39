/*
 * Checks two effects that rewrite mesh vertices at run time: a bulge that travels along gun
 * barrels, and a view cone cut off by walls. Each test builds a small world from YAML and
 * registers just the components it needs. It then advances time and compares vertices, normals and
 * indices with values worked out by hand.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/MeshHolder.h"
#include "game/combat/visuals/ConeVision.h"
#include "game/combat/visuals/GunMorpher.h"
#include "game/combat/visuals/GunMorpherSequence.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using engine::MeshHolder;
using engine::Vec3;
using support::TestWorld;
using testing::SizeIs;

TEST(GunMorph, BulgesEachBarrelInTurnAndLeavesItAsItWas) {
    TestWorld world(R"(
- {name: First, MeshHolder: {}, GunMorpher: &morph {filters: [.], time: 0.5, size: 0.2, from: [0, 0, 1], to: [0, 0, 0]}}
- {name: Second, MeshHolder: {}, GunMorpher: *morph}
- {name: Gun, GunMorpherSequence: {Datas: [{GunMorpher: /First, Time: 0.2}, {GunMorpher: /Second, Time: 0.3}]}}
)",
                    {}, support::RegistryOf<GunMorpher, GunMorpherSequence>());
    // Against the size of 0.2, the first vertex lies halfway out and is pushed from 0.1 to 0.15.
    // The second lies right on the rim, the third in the centre with no direction to move in, and
    // the fourth a unit further along the barrel.
    const std::vector<Vec3> rest{{0.1f, 0, 0}, {0, 0.2f, 0}, {0, 0, 0}, {0.1f, 0, 1}};
    engine::Mesh& first = world.Get<MeshHolder>("First").GetMesh();
    engine::Mesh& second = world.Get<MeshHolder>("Second").GetMesh();
    first.SetVertices(rest);
    second.SetVertices(rest);
    auto& gun = world.Get<GunMorpherSequence>();
    EXPECT_FLOAT_EQ(gun.GetSequenceTime(), 0.5f);

    gun.StartMorphFire();
    EXPECT_FLOAT_EQ(first.Vertices()[0].x, 0.15f);
    for (const int untouched : {1, 2, 3}) EXPECT_EQ(first.Vertices()[untouched], rest[untouched]);
    EXPECT_EQ(second.Vertices(), rest);
    // The second barrel starts after the first one's 0.2 s: not within 0.15 s, but within 0.25 s.
    EXPECT_FALSE(world.RunUntil([&] { return second.Vertices() != rest; }, 0.15f));
    EXPECT_TRUE(world.RunUntil([&] { return second.Vertices() != rest; }, 0.1f));

    world.RunFor(1.2f);
    // The comparison is exact, so the resting vertices must be put back as they were, without
    // rounding drift.
    EXPECT_EQ(first.Vertices(), rest);
    EXPECT_EQ(second.Vertices(), rest);

    gun.StartMorphGather();
    // Gathering runs the other way, so the vertex at z 1 bulges first.
    EXPECT_FLOAT_EQ(first.Vertices()[3].x, 0.15f);
}

TEST(ConeVision, HugsAWallAndIsClosedAllRound) {
    TestWorld world(R"(
- name: Eye
  MeshHolder: {}
  ConeVision: {visionDistance: 5, fieldOfView: 90, raycastMask: [Default], meshFilter: .}
- {name: Wall, position: [5, 0, 2.5], BoxCollider: {size: [10, 4, 1]}}
)",
                    {}, support::RegistryOf<ConeVision>());
    world.Step(2);
    auto& holder = world.Get<MeshHolder>();
    const engine::Mesh& mesh = holder.GetMesh();
    // Ten rays and the eye make 11 points, once for the top and once for the bottom.
    ASSERT_THAT(mesh.Vertices(), SizeIs(22));
    ASSERT_THAT(mesh.SubMeshes(), SizeIs(2));
    // Nine triangles between ten rays, on top and bottom, make 18 * 3 = 54 indices. The side has
    // 11 edges of two triangles each, which makes 66.
    EXPECT_EQ(mesh.SubMeshes()[0].indexCount, 54u);
    EXPECT_EQ(mesh.SubMeshes()[1].indexCount, 66u);

    const Vec3 leftmost = mesh.Vertices()[1];
    // Ten rays share 90 degrees in slices of 9 and run through the slice centres, so the first is
    // at -45 + 4.5. It passes left of the wall, which begins at x 0, and keeps its full length of
    // 5.
    EXPECT_NEAR(glm::degrees(std::atan2(leftmost.x, leftmost.z)), -40.5f, 0.01f);
    EXPECT_NEAR(std::hypot(leftmost.x, leftmost.z), 5, 0.01f);
    // The last ray hits the wall's near face, at 2.5 - 0.5.
    EXPECT_NEAR(mesh.Vertices()[10].z, 2, 0.02f);
    EXPECT_GT(mesh.Normals()[0].y, 0) << "the top faces up";

    // In a closed mesh whose faces all look outwards, every edge is walked once in each direction.
    std::multiset<std::pair<int, int>> edges;
    const std::vector<int>& corners = mesh.Triangles();
    // Pairs each corner with the next one of its own triangle, wrapping at the end: corner 5 leads
    // back to corner 3, not on to 6.
    for (std::size_t at = 0; at < corners.size(); ++at) edges.emplace(corners[at], corners[at / 3 * 3 + (at + 1) % 3]);
    for (const auto& [from, to] : edges) EXPECT_EQ(edges.count({to, from}), 1u) << from << " to " << to;

    // A single ray spans no area, so the top and bottom have no triangles and only the side's two
    // edges remain, with 12 indices.
    world.Get<ConeVision>().raycastCount = 1;
    world.Step();
    EXPECT_THAT(holder.GetMesh().Vertices(), SizeIs(4));
    EXPECT_THAT(holder.GetMesh().Triangles(), SizeIs(12));
}

}  // namespace
}  // namespace game
