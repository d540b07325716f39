/*
 * Keeps a Bullet rigid body for each added collider and uses them for flight, overlap, contact and
 * ray queries. Transforms are copied in one direction, by `FollowTransforms`, and the queries see
 * the shapes as that call left them. A rigid body is static until `Fly` gives it a mass, and `Fly`
 * reports movement back through the flights instead of writing to transforms. Broad searches go
 * through Bullet's bounds, after which `Touches` or `ContactWith` decides by the real shapes.
 */
#include "engine/physics/CollisionWorld.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

namespace {

/// A moving shape's bounds reach ahead by this share of its size, so that its pairs are not looked for in every step.
constexpr float LookAhead = 0.15f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet counts a capsule's height without its caps, so one that is 2 high with radius 0.5 has a
// `halfCore.y` of 0.5 and is passed as 1. A sphere becomes a capsule of height 0. Boxes take half
// extents, as the volume already has them.
std::unique_ptr<btConvexShape> GeometryOf(const Volume& volume) {
    if (volume.IsRound()) return std::make_unique<btCapsuleShape>(volume.radius, volume.halfCore.y * 2);
    return std::make_unique<btBoxShape>(ToBullet(volume.halfCore));
}

}  // namespace

/// One collider as Bullet knows it: a rigid body that has a mass only while it flies.
struct CollisionWorld::Shape {
    // The body, the layer bits and the trigger flag are read once, here. A change to them shows in
    // this shape only after the collider is removed and added again.
    Shape(Collider& source, ColliderId number, const PhysicsSettings& settings)
        : collider(source),
          id(number),
          isTrigger(source.IsTrigger()),
          body(source.Owner().FindInParents<Body>()),
          layer(settings.BitOf(source.Layer())),
          apart(settings.ApartFrom(source.Layer())) {
        // The rigid body starts with a null shape, so its volume and place are read here, before
        // `Add` hands it to the world.
        Follow();
        rigid.setUserPointer(this);
        // The pair is still found, but flying bodies pass through without being pushed.
        if (isTrigger) rigid.setCollisionFlags(rigid.getCollisionFlags() | rigid.CF_NO_CONTACT_RESPONSE);

        // Bullet multiplies the two sides' values, so this leaves a contact to the side that flies.
        rigid.setFriction(1);
        rigid.setRestitution(1);
    }

    // Relies on the user pointer set in the constructor. A shape must therefore stay at its
    // address, which is why `_shapes` holds pointers.
    static Shape& Of(const btCollisionObject* object) { return *static_cast<Shape*>(object->getUserPointer()); }
    static Shape& Of(const btBroadphaseProxy* proxy) {
        return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    bool IsFlying() const { return !rigid.isStaticObject(); }
    bool IsSphere() const { return volume.halfCore == Vec3(0); }

    // The layers are tested both ways, so it is enough that one side lists the other: with `apart`
    // 4 here and `layer` 4 there, the two do not meet even if the other's `apart` is 0. Two
    // colliders without a body do not count as the same body.
    bool Meets(const Shape& other) const {
        const bool isSameBody = this == &other || (body != nullptr && body == other.body);
        return !isSameBody && (apart & other.layer) == 0 && (other.apart & layer) == 0;
    }

    // The geometry is rebuilt only when the size changes, while the place is set each time. The
    // new geometry must reach the rigid body at once, since the assignment frees the one it was
    // pointing to.
    void Follow() {
        const Volume now = collider.WorldVolume();
        if (now.halfCore != volume.halfCore || now.radius != volume.radius) {
            geometry = GeometryOf(now);
            rigid.setCollisionShape(geometry.get());
        }
        volume = now;
        revision = collider.GetTransform().Revision();
        const Quat turn = now.rotation;
        rigid.setWorldTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(now.center)));
    }

    // Only this shape is shifted by `offset`. Bullet's normal points from `other` towards this
    // shape, so it is the way out, and its distance is negative inside: -0.2 becomes a depth of
    // 0.2. Shapes that just touch give no contact.
    std::optional<Contact> ContactWith(const Shape& other, Vec3 offset) const {
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = rigid.getWorldTransform();
        input.m_transformA.getOrigin() += ToBullet(offset);
        input.m_transformB = other.rigid.getWorldTransform();

        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btPointCollector result;
        btGjkPairDetector(geometry.get(), other.geometry.get(), &simplex, &depth)
            .getClosestPoints(input, result, nullptr);
        if (!result.m_hasResult || result.m_distance >= 0) return std::nullopt;
        return Contact{FromBullet(result.m_normalOnBInWorld), -result.m_distance};
    }

    /// Nearly all pairs in a battle have a sphere in them, which needs no search.
    bool Touches(const Shape& other) const {
        // The swapped call starts with a sphere, so it does not swap again.
        if (!IsSphere()) return other.IsSphere() ? other.Touches(*this) : ContactWith(other, Vec3(0)).has_value();
        const float reach = volume.radius + other.volume.radius;
        if (other.IsSphere()) return SqrLength(other.volume.center - volume.center) < reach * reach;
        // If the sphere's centre lies inside the other volume, the closest point is the centre
        // itself and the distance 0, which counts as touching.
        return SqrLength(other.volume.ClosestPoint(volume.center) - volume.center) < volume.radius * volume.radius;
    }

    Collider& collider;
    ColliderId id;
    bool isTrigger;
    const Body* body;  ///< Only ever compared.
    std::uint32_t layer;
    std::uint32_t apart;
    std::uint32_t revision = 0;
    Volume volume;
    std::unique_ptr<btConvexShape> geometry;
    // Mass 0 makes it static, which is what `IsFlying` reads. It keeps a bare pointer to
    // `geometry` and is declared after it, so that it is destroyed first.
    btRigidBody rigid{0, nullptr, nullptr};
};

struct CollisionWorld::Bullet final : btOverlapFilterCallback {
    Bullet() {
        // Replaces Bullet's own test of groups and masks with `needBroadphaseCollision`.
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        broadphase.setVelocityPrediction(LookAhead);
        // `Simulation` already adds gravity to the velocities it passes in, so gravity here would
        // count twice.
        world.setGravity({0, 0, 0});
        // Bullet then refreshes the bounds of active bodies only. Resting shapes sleep, so
        // `FollowTransforms` must update theirs by hand.
        world.setForceUpdateAllAabbs(false);
    }

    // Two resting solid shapes never form a pair, which keeps scenery cheap. Walkers do not need
    // such pairs, because `DeepestContact` searches the bounds directly.
    bool needBroadphaseCollision(btBroadphaseProxy* firstProxy, btBroadphaseProxy* secondProxy) const override {
        const auto caresForPairs = [](const Shape& shape) { return shape.isTrigger || shape.IsFlying(); };
        const Shape& first = Shape::Of(firstProxy);
        const Shape& second = Shape::Of(secondProxy);
        return first.Meets(second) && (caresForPairs(first) || caresForPairs(second));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Refers to the four members above, so it must be declared after them and destroyed before
    // them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

CollisionWorld::CollisionWorld() : _bullet(std::make_unique<Bullet>()) {}

// Defined here because `Shape` and `Bullet` must be complete types where their owners delete them.
CollisionWorld::~CollisionWorld() = default;

// Ids grow, so appending keeps `_shapes` sorted for the binary searches. The first id is 1, which
// leaves 0 to mean that a collider is not in the simulation.
ColliderId CollisionWorld::Add(Collider& collider) {
    _shapes.push_back(std::make_unique<Shape>(collider, ++_lastId, PhysicsSettings::Current()));
    _bullet->world.addRigidBody(&_shapes.back()->rigid);
    return _lastId;
}

void CollisionWorld::Remove(ColliderId id) {
    // The world and its pairs point to the rigid body, so it must leave them before the shape is
    // freed.
    _bullet->world.removeRigidBody(&ShapeOf(id).rigid);
    _shapes.erase(std::ranges::lower_bound(_shapes, id, {}, &Shape::id));
}

void CollisionWorld::FollowTransforms() {
    for (const auto& shape : _shapes) {
        if (shape->revision == shape->collider.GetTransform().Revision()) continue;
        shape->Follow();
        _bullet->world.updateSingleAabb(&shape->rigid);
    }
}

// All flights share one Bullet step, so that flying bodies can also hit each other. Velocities go
// in before the step, and velocities and distances come out after it.
void CollisionWorld::Fly(std::span<Flight> flights, float deltaTime) {
    for (const auto& shape : _shapes) {
        // A shape that no longer flies becomes static again. This comes before the check for empty
        // flights, so that the last one to fly is also put to rest.
        if (shape->IsFlying() && std::ranges::count(flights, shape->id, &Flight::id) == 0) SetMass(*shape, 0);
    }
    if (flights.empty()) return;

    for (const Flight& flight : flights) {
        Shape& shape = ShapeOf(flight.id);
        // Changing the mass takes the body out of the world and back, so it is done only as a
        // flight starts.
        if (!shape.IsFlying()) SetMass(shape, flight.mass);
        shape.rigid.setFriction(flight.friction);
        shape.rigid.setRestitution(flight.bounce);
        shape.rigid.setLinearVelocity(ToBullet(flight.velocity));
    }
    // With 0 substeps Bullet advances by exactly `deltaTime` in one step, without keeping a
    // remainder or interpolating.
    _bullet->world.stepSimulation(deltaTime, 0);
    for (Flight& flight : flights) {
        const Shape& shape = ShapeOf(flight.id);
        flight.velocity = FromBullet(shape.rigid.getLinearVelocity());
        // The step moves the rigid body but not `volume`, which still holds the centre from before
        // it.
        flight.moved = FromBullet(shape.rigid.getCenterOfMassPosition()) - shape.volume.center;
    }
}

std::vector<Overlap> CollisionWorld::FindOverlaps() {
    _bullet->world.computeOverlappingPairs();
    const btBroadphasePairArray& pairs = _bullet->world.getPairCache()->getOverlappingPairArray();

    std::vector<Overlap> found;
    found.reserve(static_cast<std::size_t>(pairs.size()));
    for (int index = 0; index < pairs.size(); ++index) {
        const Shape* first = &Shape::Of(pairs[index].m_pProxy0);
        const Shape* second = &Shape::Of(pairs[index].m_pProxy1);
        // Bullet may give a pair in either order. Putting the lower id first gives the same two
        // colliders the same `Overlap::Key` in each step.
        if (first->id > second->id) std::swap(first, second);
        // Flying bodies also have pairs with solid shapes, which are no overlaps to report, and
        // meeting bounds do not prove that the shapes touch.
        if ((first->isTrigger || second->isTrigger) && first->Touches(*second)) {
            found.push_back({first->id, second->id, &first->collider, &second->collider});
        }
    }
    return found;
}

std::optional<CollisionWorld::Contact> CollisionWorld::DeepestContact(ColliderId id, Vec3 offset,
                                                                      Obstacle obstacle) const {
    struct Nearby final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            shapes.push_back(&Shape::Of(proxy));
            return true;
        }
        std::vector<const Shape*> shapes;
    } nearby;

    const Shape& shape = ShapeOf(id);
    const Vec3 center = shape.volume.center + offset;
    const Vec3 reach = shape.volume.Reach();
    // This also finds the shape itself, which `Meets` rejects below.
    _bullet->broadphase.aabbTest(ToBullet(center - reach), ToBullet(center + reach), nearby);

    std::optional<Contact> deepest;
    for (const Shape* other : nearby.shapes) {
        const Obstacle kind = other->body == nullptr ? Obstacle::Scenery : Obstacle::Crowd;
        // The cheap tests come first, since `ContactWith` runs a full search. Flying bodies do not
        // block a walker.
        if (kind != obstacle || other->isTrigger || other->IsFlying() || !shape.Meets(*other)) continue;
        const auto contact = shape.ContactWith(*other, offset);
        if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
    }
    return deepest;
}

std::optional<RayHit> CollisionWorld::Raycast(Vec3 from, Vec3 to, const LayerMask& mask) const {
    struct FirstHit final : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;

        // Layers are compared by name here, so the `apart` lists have no say in what a ray hits.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Collider& collider = Shape::Of(proxy).collider;
            return !collider.IsTrigger() && mask->Contains(collider.Layer());
        }
        const LayerMask* mask = nullptr;
    } hit(ToBullet(from), ToBullet(to));

    // The inherited constructor takes just the two ends of the ray, so the mask must be set before
    // `rayTest` calls `needsCollision`.
    hit.mask = &mask;
    _bullet->world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit()) return std::nullopt;

    const Vec3 point = FromBullet(hit.m_hitPointWorld);
    return RayHit{point, FromBullet(hit.m_hitNormalWorld), glm::distance(from, point),
                  &Shape::Of(hit.m_collisionObject).collider};
}

// The id must belong to a shape that is present, because the result of the search is used
// unchecked.
CollisionWorld::Shape& CollisionWorld::ShapeOf(ColliderId id) const {
    return **std::ranges::lower_bound(_shapes, id, {}, &Shape::id);
}

/// Bullet sorts a body, and finds its pairs, only as it is added. Without inertia the body cannot turn.
void CollisionWorld::SetMass(Shape& shape, float mass) {
    _bullet->world.removeRigidBody(&shape.rigid);
    shape.rigid.setMassProps(mass, {0, 0, 0});
    shape.rigid.updateInertiaTensor();
    // A body put to rest must not keep its last velocity. One that takes off gets its own from
    // `Fly` right after.
    shape.rigid.setLinearVelocity({0, 0, 0});
    // A flying body must not fall asleep, and a resting one sleeps so that its bounds are not
    // refreshed in each step. The state is forced because Bullet's plain setter does not leave
    // `DISABLE_DEACTIVATION`.
    shape.rigid.forceActivationState(mass > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    _bullet->world.addRigidBody(&shape.rigid);
}

}  // namespace engine
