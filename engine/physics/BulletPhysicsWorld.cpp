#include "engine/physics/BulletPhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SlotSet.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TransformStamp.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The share of velocity that drag leaves after one second, as Bullet's damping wants it, so that
// each step keeps 1 / (1 + step * drag) of the velocity.
float Damping(float drag, float step) {
    if (!(drag > 0) || !(step > 0)) return 0;
    return 1 - std::pow(1 / (1 + step * drag), 1 / step);
}

struct Record;

// One Bullet object: the solid or the trigger colliders of a record.
struct Part {
    Record* record = nullptr;
    bool trigger = false;
    std::unique_ptr<BulletShapes> shapes;
    std::unique_ptr<btCollisionObject> object;
    // The collider of a plain (not compound) shape. Raw pointers here and in Record::liveBody
    // are only read between rebuilding the dirty records and delivering the step's contacts,
    // when no game code runs, so they cannot dangle.
    Collider* single = nullptr;
};

// The settings of a rigid body last given to Bullet, to notice field changes.
struct Applied {
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = false, kinematic = false;
    RigidbodyConstraints constraints;
    glm::vec3 gravity{0};
    bool operator==(const Applied&) const = default;
};

// Everything Bullet holds for one owner object: a rigid body's object with the colliders that
// move with it, or an object's own static colliders.
struct Record {
    Handle<GameObject> owner;
    uint32_t ownerSlot = 0;
    Handle<Rigidbody> body;
    btRigidBody* rigid = nullptr;  // the part object that is simulated, if any
    Part solid, trigger;
    Applied applied;
    int layer = 0;
    glm::vec3 lastPosition{0};
    glm::quat lastRotation{1, 0, 0, 0};
    // Taken when the owner's world pose is lastPosition and lastRotation, so that an unchanged
    // transform is told apart without computing its pose.
    TransformStamp stamp;
    glm::vec3 previousPosition{0};
    glm::quat previousRotation{1, 0, 0, 0};
    std::optional<glm::vec3> movePosition;
    std::optional<glm::quat> moveRotation;
    glm::vec3 stepVelocity{0};
    bool inWorld = false;           // the rigid body has been added with its settings
    bool wasAwake = false;          // awake after the last step (the step it fell asleep in counts)
    bool pendingWrite = false;      // a move was applied: the transform follows after the step
    bool heard = true;              // some component besides the physics ones may want contacts
    bool restless = false;          // a static record awake for the next step (see LetRest)
    size_t heardCount = SIZE_MAX;   // the owner's component count when heard was worked out
    Rigidbody* liveBody = nullptr;  // the simulated body's component (see Part::single)

    bool dynamic() const { return rigid && !applied.kinematic; }
    // The parts that hold a Bullet object, without allocating.
    struct Parts {
        Part* items[2] = {nullptr, nullptr};
        int count = 0;
        Part** begin() { return items; }
        Part** end() { return items + count; }
    };
    Parts parts() {
        Parts list;
        for (Part* part : {&solid, &trigger})
            if (part->object) list.items[list.count++] = part;
        return list;
    }
};

Part* PartOf(const btCollisionObject* object) {
    return object ? static_cast<Part*>(object->getUserPointer()) : nullptr;
}

// Whether two Bullet objects may touch: at least one moves, solid statics and kinematic bodies
// only meet through triggers, and their layers collide.
bool Interact(const PhysicsWorld& world, const Part& a, const Part& b) {
    const Record& ra = *a.record;
    const Record& rb = *b.record;
    if (&ra == &rb) return false;
    if (!ra.rigid && !rb.rigid) return false;
    if (!ra.dynamic() && !rb.dynamic() && !a.trigger && !b.trigger) return false;
    return world.LayersCollide(ra.layer, rb.layer);
}

class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        const Part* pa = PartOf(a);
        const Part* pb = PartOf(b);
        return !pa || !pb || Interact(world_, *pa, *pb);
    }

private:
    const PhysicsWorld& world_;
};

// A dynamics world that updates in each step only the bounds of the bodies it simulates.
// Static objects and kinematic bodies move only when the engine moves them, which updates
// their bounds there and then; Bullet's own pass would rework all of them in every step, and
// so keep taking them out of the broadphase's tree of resting objects.
class StepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Objects change between static, kinematic and dynamic only while out of the world (their
    // flags are set before they are added), so the dynamic ones are listed again only after
    // the world's objects change.
    void addCollisionObject(btCollisionObject* object,
                            int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^
                                       btBroadphaseProxy::StaticFilter) override {
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
        dynamicListed_ = false;
    }
    void removeCollisionObject(btCollisionObject* object) override {
        btDiscreteDynamicsWorld::removeCollisionObject(object);
        dynamicListed_ = false;
    }
    void removeRigidBody(btRigidBody* body) override {
        btDiscreteDynamicsWorld::removeRigidBody(body);
        dynamicListed_ = false;
    }

    void updateAabbs() override {
        if (!dynamicListed_) ListDynamic();
        for (btCollisionObject* object : dynamic_)
            if (object->isActive()) updateSingleAabb(object);
    }

    // Damps and predicts the motion of the dynamic bodies that are awake or still moving. A
    // body asleep at rest would only be damped from zero to zero and get a predicted pose that
    // nothing reads before it wakes (waking in the step predicts again from where it rests), so
    // a house full of props at rest costs nothing here.
    void predictUnconstraintMotion(btScalar step) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || AtRest(*body)) continue;
            body->applyDamping(step);
            body->predictIntegratedTransform(step, body->getInterpolationWorldTransform());
        }
    }

private:
    static bool AtRest(const btRigidBody& body) {
        return body.getActivationState() == ISLAND_SLEEPING &&
               body.getLinearVelocity().isZero() && body.getAngularVelocity().isZero();
    }

    // The dynamic objects in the order of the world's list, the order Bullet's own pass takes.
    void ListDynamic() {
        dynamic_.clear();
        for (int i = 0; i < m_collisionObjects.size(); ++i)
            if (!m_collisionObjects[i]->isStaticOrKinematicObject())
                dynamic_.push_back(m_collisionObjects[i]);
        dynamicListed_ = true;
    }

    std::vector<btCollisionObject*> dynamic_;
    bool dynamicListed_ = false;
};

// The user index of a Bullet object: its layer, plus a bit for triggers; query probes keep -1.
constexpr int kTriggerTag = 32;
void Tag(btCollisionObject& object, int layer, bool trigger) {
    object.setUserIndex((layer & 31) | (trigger ? kTriggerTag : 0));
}

// Which Bullet objects a query looks at.
struct QueryFilter {
    int layerMask = LayerMask::kAll;
    bool hitTriggers = true;
    // Reads the layer and trigger flag kept on the Bullet object itself (see Tag), so that
    // broadphase candidates are judged without touching the engine's records.
    bool Accept(const btCollisionObject* object) const {
        int tag = object->getUserIndex();
        if (tag < 0 || ((tag & kTriggerTag) && !hitTriggers)) return false;
        return (static_cast<uint32_t>(layerMask) >> (tag & 31)) & 1u;
    }
};

struct Hit {
    const btCollisionObject* object = nullptr;
    int child = 0;
    float fraction = 1;
    btVector3 point, normal;
};

// Collects ray hits: only the nearest, or all of them.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(btVector3 from, btVector3 to, QueryFilter filter, bool all)
        : from(from), to(to), filter(filter), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        Hit hit;
        hit.object = result.m_collisionObject;
        hit.child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        hit.fraction = result.m_hitFraction;
        hit.point = from.lerp(to, result.m_hitFraction);
        hit.normal = normalInWorldSpace
                         ? result.m_hitNormalLocal
                         : hit.object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = hit.object;
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        nearest = hit;
        return result.m_hitFraction;
    }
    btVector3 from, to;
    QueryFilter filter;
    bool all;
    Hit nearest;
    std::vector<Hit> hits;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(QueryFilter filter) : filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        hit.object = result.m_hitCollisionObject;
        hit.child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        hit.fraction = result.m_hitFraction;
        hit.point = result.m_hitPointLocal;
        hit.normal = normalInWorldSpace
                         ? result.m_hitNormalLocal
                         : hit.object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    QueryFilter filter;
    Hit hit;
};

// Whether Bullet reports a sweep's hits on a shape in world space: so on convex shapes and on
// compounds of them, while a triangle mesh reports them in its own frame.
bool ReportsWorldHits(const btCollisionShape& shape) {
    if (shape.isConvex()) return true;
    if (!shape.isCompound()) return false;
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!ReportsWorldHits(*compound.getChildShape(i))) return false;
    return true;
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, QueryFilter filter)
        : probe(probe), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        if (point.getDistance() > 0) return 0;
        bool probeIsA = a->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        if (const Part* part = PartOf(other))
            if (Collider* collider = part->shapes->ColliderAt(probeIsA ? indexB : indexA))
                found.push_back(collider);
        return 0;
    }
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<Collider*> found;
};

class BulletPhysicsWorld final : public PhysicsWorld {
public:
    explicit BulletPhysicsWorld(Scene& scene)
        : scene_(scene),
          dispatcher_(&configuration_, *this),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        // Objects added find their pairs in the next step's one pass over both trees, instead
        // of each searching the trees as it is added (thousands at a scene's load).
        broadphase_.m_deferedcollide = true;
    }

    ~BulletPhysicsWorld() override {
        for (auto& record : records_) Remove(*record);
    }

    void OnSceneStarted(Scene& scene) override {
        ReadSettings(scene.settings());
        world_.setGravity(ToBt(gravity()));
        ProcessDirty();
    }

    void FixedStep(Scene&, float step) override {
        ProcessDirty();
        for (auto& record : records_) PrepareForStep(*record);
        world_.stepSimulation(step, 0, step);
        for (Record* record : restless_) LetRest(*record);
        restless_.clear();
        for (Record* record : bodies_) AfterStep(*record);
        GatherContacts();
        contacts_.Deliver();
    }

    void Update(Scene& scene, float) override {
        const Time& time = scene.context().time;
        float alpha = static_cast<float>(
            std::clamp((time.timeAsDouble() - time.fixedTimeAsDouble()) / time.fixedDeltaTime(), 0.0, 1.0));
        for (Record* record : bodies_) {
            if (!record->dynamic()) continue;
            Rigidbody* body = record->body.Get();
            if (!body || body->Interpolation != RigidbodyInterpolation::Interpolate) continue;
            GameObject* owner = record->owner.Get();
            if (!owner) continue;
            const btTransform& now = record->rigid->getWorldTransform();
            WriteTransform(*record, *owner,
                           glm::mix(record->previousPosition, ToGlm(now.getOrigin()), alpha),
                           glm::slerp(record->previousRotation, ToGlm(now.getRotation()), alpha));
        }
    }

    void MarkDirty(GameObject& object) override { dirty_.push_back(object); }

    glm::vec3 Velocity(const Rigidbody& body) override {
        btRigidBody* rigid = RigidOf(body);
        return rigid ? ToGlm(rigid->getLinearVelocity()) : glm::vec3(0);
    }
    void SetVelocity(Rigidbody& body, glm::vec3 velocity) override {
        if (btRigidBody* rigid = RigidOf(body)) {
            rigid->setLinearVelocity(ToBt(velocity) * rigid->getLinearFactor());
            rigid->activate(true);
        }
    }
    glm::vec3 AngularVelocity(const Rigidbody& body) override {
        btRigidBody* rigid = RigidOf(body);
        return rigid ? ToGlm(rigid->getAngularVelocity()) : glm::vec3(0);
    }
    void SetAngularVelocity(Rigidbody& body, glm::vec3 velocity) override {
        if (btRigidBody* rigid = RigidOf(body)) {
            rigid->setAngularVelocity(ToBt(velocity) * rigid->getAngularFactor());
            rigid->activate(true);
        }
    }

    void AddForce(Rigidbody& body, glm::vec3 force, ForceMode mode) override {
        // A body made dynamic in this frame takes the push at once, not only after the next step.
        Record* record = RecordOf(body);
        if (record && record->rigid && record->inWorld) ApplySettings(*record);
        if (!record || !record->dynamic()) return;
        btRigidBody& rigid = *record->rigid;
        btVector3 f = ToBt(force);
        float mass = record->applied.mass;
        switch (mode) {
            case ForceMode::Force:
                rigid.applyCentralForce(f);
                break;
            case ForceMode::Acceleration:
                rigid.applyCentralForce(f * mass);
                break;
            case ForceMode::Impulse:
                rigid.applyCentralImpulse(f);
                break;
            case ForceMode::VelocityChange:
                rigid.applyCentralImpulse(f * mass);
                break;
        }
        rigid.activate(true);
    }

    void AddTorque(Rigidbody& body, glm::vec3 torque, ForceMode mode) override {
        // A body made dynamic in this frame takes the push at once, not only after the next step.
        Record* record = RecordOf(body);
        if (record && record->rigid && record->inWorld) ApplySettings(*record);
        if (!record || !record->dynamic()) return;
        btRigidBody& rigid = *record->rigid;
        btVector3 t = ToBt(torque);
        // Acceleration and velocity change scale by the inertia, so every body turns alike.
        btVector3 inertial = rigid.getInvInertiaTensorWorld().inverse() * t;
        switch (mode) {
            case ForceMode::Force:
                rigid.applyTorque(t);
                break;
            case ForceMode::Acceleration:
                rigid.applyTorque(inertial);
                break;
            case ForceMode::Impulse:
                rigid.applyTorqueImpulse(t);
                break;
            case ForceMode::VelocityChange:
                rigid.applyTorqueImpulse(inertial);
                break;
        }
        rigid.activate(true);
    }

    void MovePosition(Rigidbody& body, glm::vec3 position) override {
        if (Record* record = RecordOf(body); record && Finite(position))
            record->movePosition = position;
    }
    void MoveRotation(Rigidbody& body, glm::quat rotation) override {
        if (Record* record = RecordOf(body)) record->moveRotation = glm::normalize(rotation);
    }

    bool IsSleeping(const Rigidbody& body) override {
        btRigidBody* rigid = RigidOf(body);
        return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
    }
    void SetSleeping(Rigidbody& body, bool sleeping) override {
        Record* record = RecordOf(body);
        if (!record || !record->dynamic()) return;
        if (sleeping) {
            record->rigid->setLinearVelocity(btVector3(0, 0, 0));
            record->rigid->setAngularVelocity(btVector3(0, 0, 0));
            record->rigid->setActivationState(ISLAND_SLEEPING);
        } else {
            record->rigid->activate(true);
        }
    }

    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      int layerMask, bool hitTriggers) override {
        std::optional<Segment> ray = MakeSegment(origin, direction, maxDistance);
        if (!ray) return std::nullopt;
        RayCallback callback(ray->from, ray->to, {layerMask, hitTriggers}, false);
        world_.rayTest(ray->from, ray->to, callback);
        if (!callback.hasHit()) return std::nullopt;
        return MakeHit(callback.nearest, ray->length);
    }

    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       int layerMask, bool hitTriggers) override {
        std::optional<Segment> ray = MakeSegment(origin, direction, maxDistance);
        if (!ray) return {};
        RayCallback callback(ray->from, ray->to, {layerMask, hitTriggers}, true);
        world_.rayTest(ray->from, ray->to, callback);
        std::vector<RaycastHit> hits;
        for (const Hit& hit : callback.hits)
            if (auto made = MakeHit(hit, ray->length)) hits.push_back(*made);
        std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.distance < b.distance;
        });
        // A mesh reports each triangle it crosses: keep the nearest hit per collider.
        std::vector<RaycastHit> unique;
        for (const RaycastHit& hit : hits)
            if (std::none_of(unique.begin(), unique.end(),
                             [&](const RaycastHit& u) { return u.collider == hit.collider; }))
                unique.push_back(hit);
        return unique;
    }

    std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance, int layerMask,
                                         bool hitTriggers) override {
        std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, maxDistance);
        if (!sweep) return std::nullopt;
        const QueryFilter filter{layerMask, hitTriggers};
        // Most sweeps pass through open space, where looking for anything in their way at all
        // costs a fraction of Bullet's own search along the path.
        bool anything = false;
        ForEachInSweep(*sweep, radius, filter, [&](const btCollisionObject&, btScalar) {
            anything = true;
            return false;
        });
        if (!anything) return std::nullopt;
        btSphereShape sphere(radius);
        SweepCallback callback(filter);
        world_.convexSweepTest(&sphere, sweep->from, sweep->to, callback);
        if (!callback.hasHit()) return std::nullopt;
        return MakeHit(callback.hit, maxDistance);
    }

    std::optional<float> SphereCastTop(glm::vec3 origin, float radius, glm::vec3 direction,
                                       float maxDistance, int layerMask,
                                       bool hitTriggers) override {
        std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, maxDistance);
        if (!sweep) return std::nullopt;
        std::optional<float> top;
        ForEachInSweep(*sweep, radius, {layerMask, hitTriggers},
                       [&](const btCollisionObject& object, btScalar boundsTop) {
                           // A mesh's hits are not bounded so (see ReportsWorldHits).
                           const float objectTop = ReportsWorldHits(*object.getCollisionShape())
                                                       ? boundsTop
                                                       : std::numeric_limits<float>::infinity();
                           top = std::max(top.value_or(objectTop), objectTop);
                           return true;
                       });
        return top;
    }

    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                         bool hitTriggers) override {
        if (!Finite(center) || !(radius > 0)) return {};
        ProcessDirty();
        btSphereShape sphere(radius);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        OverlapCallback callback(&probe, {layerMask, hitTriggers});
        world_.contactTest(&probe, callback);
        std::vector<Collider*>& found = callback.found;
        std::sort(found.begin(), found.end(),
                  [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::erase_if(found, [](Collider* c) { return c->IsBeingDestroyed(); });
        return found;
    }

private:
    static bool ValidRay(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
        return Finite(origin) && Finite(direction) && glm::length(direction) > 1e-9f &&
               maxDistance > 0 && !std::isnan(maxDistance);
    }

    struct Sweep {
        btTransform from, to;
    };

    // The ends of a sphere's sweep, after bringing the bodies up to date; nullopt when invalid.
    std::optional<Sweep> MakeSweep(glm::vec3 origin, float radius, glm::vec3 direction,
                                   float maxDistance) {
        if (!ValidRay(origin, direction, maxDistance) || !(radius > 0)) return std::nullopt;
        ProcessDirty();
        direction = glm::normalize(direction);
        return Sweep{btTransform(btQuaternion::getIdentity(), ToBt(origin)),
                     btTransform(btQuaternion::getIdentity(),
                                 ToBt(origin + direction * maxDistance))};
    }

    // Calls visit(object, top of its bounds), until it returns false, for each object the
    // filter accepts that a sphere's sweep could meet. Bullet's sweep tests the boxes of its
    // trees along the segment, widened by the sphere, and can only hit a shape that comes
    // within a millimetre of the sphere: all of those, and the shape's own bounds, overlap the
    // box around both ends, widened a little more here for the rounding of those tests.
    template <class Visit>
    void ForEachInSweep(const Sweep& sweep, float radius, QueryFilter filter, Visit visit) {
        const btScalar reach = radius * btScalar(1.01) + btScalar(0.01);
        btVector3 min = sweep.from.getOrigin();
        btVector3 max = min;
        min.setMin(sweep.to.getOrigin());
        max.setMax(sweep.to.getOrigin());
        min -= btVector3(reach, reach, reach);
        max += btVector3(reach, reach, reach);
        const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
        for (const btDbvt& tree : broadphase_.m_sets) {
            if (!tree.m_root || !Intersect(tree.m_root->volume, box)) continue;
            // Only nodes that overlap the box are kept to visit.
            walk_.assign(1, tree.m_root);
            while (!walk_.empty()) {
                const btDbvtNode* node = walk_.back();
                walk_.pop_back();
                if (node->isinternal()) {
                    for (const btDbvtNode* child : node->childs)
                        if (Intersect(child->volume, box)) walk_.push_back(child);
                    continue;
                }
                const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (!filter.Accept(object)) continue;
                // The tree's boxes of moving bodies are grown ahead of their motion.
                btVector3 objectMin, objectMax;
                object->getCollisionShape()->getAabb(object->getWorldTransform(), objectMin,
                                                     objectMax);
                if (TestAabbAgainstAabb2(objectMin, objectMax, min, max) &&
                    !visit(*object, objectMax.y()))
                    return;
            }
        }
    }

    struct Segment {
        btVector3 from, to;
        float length = 0;
    };

    // The ray as a Bullet segment, after bringing the bodies up to date; nullopt when invalid.
    std::optional<Segment> MakeSegment(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
        if (!ValidRay(origin, direction, maxDistance)) return std::nullopt;
        ProcessDirty();
        direction = glm::normalize(direction);
        // Rays longer than the world are cut, so that an "infinite" distance stays usable.
        float length = std::min(maxDistance, 1e6f);
        return Segment{ToBt(origin), ToBt(origin + direction * length), length};
    }

    static std::optional<RaycastHit> MakeHit(const Hit& hit, float length) {
        const Part* part = PartOf(hit.object);
        Collider* collider = part ? part->shapes->ColliderAt(hit.child) : nullptr;
        if (!collider || collider->IsBeingDestroyed()) return std::nullopt;
        RaycastHit result;
        result.point = ToGlm(hit.point);
        result.normal = glm::normalize(ToGlm(hit.normal));
        result.distance = hit.fraction * length;
        result.collider = collider;
        result.rigidbody = part->record->body.Get();
        result.transform = &collider->transform();
        return result;
    }

    Record* RecordOf(const Rigidbody& body) {
        ProcessDirty();
        const uint32_t slot = body.gameObject().Slot();
        Record* record = slot < byOwner_.size() ? byOwner_[slot] : nullptr;
        return record && record->body.Get() == &body ? record : nullptr;
    }
    btRigidBody* RigidOf(const Rigidbody& body) {
        Record* record = RecordOf(body);
        return record ? record->rigid : nullptr;
    }

    // Rebuilds the records touched by the objects marked dirty since the last time.
    void ProcessDirty() {
        if (dirty_.empty()) return;
        std::vector<Handle<GameObject>> dirty = std::move(dirty_);
        dirty_.clear();
        // The sets keep the rebuild linear in the number of objects touched: a scene that
        // activates thousands of colliders at once marks each of them dirty.
        std::vector<GameObject*> rebuild;
        rebuild.reserve(dirty.size());
        SlotSet& wanted = wanted_;
        SlotSet& subtreesWanted = subtreesWanted_;
        wanted.Clear();
        subtreesWanted.Clear();
        auto want = [&](GameObject& object) {
            if (wanted.Insert(object.Slot())) rebuild.push_back(&object);
        };
        std::vector<GameObject*> pending;
        auto wantSubtree = [&](GameObject& top) {
            pending.push_back(&top);
            while (!pending.empty()) {
                GameObject& object = *pending.back();
                pending.pop_back();
                if (!subtreesWanted.Insert(object.Slot())) continue;
                want(object);
                const auto& children = object.transform().children();
                for (auto child = children.rbegin(); child != children.rend(); ++child)
                    pending.push_back(&(*child)->gameObject());
            }
        };
        for (const Handle<GameObject>& handle : dirty) {
            GameObject* object = handle.Get();
            if (!object) continue;
            for (Transform* t = object->transform().parent(); t; t = t->parent()) {
                if (subtreesWanted.Contains(t->gameObject().Slot())) break;
                want(t->gameObject());
            }
            wantSubtree(*object);
        }
        std::erase_if(records_, [&](const std::unique_ptr<Record>& record) {
            GameObject* owner = record->owner.Get();
            bool stale = !owner || owner->IsBeingDestroyed() || wanted.Contains(owner->Slot());
            for (const Part* part : record->parts())
                for (const Handle<Collider>& collider : part->shapes->colliders())
                    if (!collider || !collider->isActiveAndEnabled()) stale = true;
            if (!stale) return false;
            if (owner) want(*owner);
            if (record->rigid && owner)
                kept_[owner] = {record->rigid->getLinearVelocity(),
                                record->rigid->getAngularVelocity()};
            Remove(*record);
            byOwner_[record->ownerSlot] = nullptr;
            return true;
        });
        for (GameObject* object : rebuild) Build(*object);
        AddNewStatics();
        kept_.clear();
        ListBodiesAndRestless();
    }

    // The records that steps go over besides the move check: the simulated ones, and the static
    // ones that are awake (just built or moved), both in record order.
    void ListBodiesAndRestless() {
        bodies_.clear();
        restless_.clear();
        for (const auto& record : records_) {
            if (record->rigid) bodies_.push_back(record.get());
            if (record->restless) restless_.push_back(record.get());
        }
    }

    // Adds the static objects built in one go in an order spread over the batch (the bits of
    // the index reversed): the broadphase tree grows by insertion, and objects that arrive
    // side by side, as a scene's rows of props do, would grow it into a long chain.
    void AddNewStatics() {
        const size_t count = newStatics_.size();
        size_t bits = 0;
        while ((size_t{1} << bits) < count) ++bits;
        for (size_t i = 0; i < (size_t{1} << bits); ++i) {
            size_t spread = 0;
            for (size_t bit = 0; bit < bits; ++bit) spread |= ((i >> bit) & 1) << (bits - 1 - bit);
            if (spread < count)
                world_.addCollisionObject(
                    newStatics_[spread], btBroadphaseProxy::StaticFilter,
                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        newStatics_.clear();
    }

    // Gathers the colliders that move with a rigid body: on its object and on children without
    // a rigid body of their own.
    static void GatherBodyColliders(GameObject& object, const Transform& origin,
                                    std::vector<BulletShapes::Entry>& solid,
                                    std::vector<BulletShapes::Entry>& trigger) {
        glm::quat inverse = glm::inverse(origin.rotation());
        for (Collider* collider : object.GetComponents<Collider>()) {
            if (!collider->isActiveAndEnabled()) continue;
            const Transform& t = object.transform();
            BulletShapes::Entry entry{collider, inverse * (t.position() - origin.position()),
                                      inverse * t.rotation(), t.lossyScale()};
            (collider->IsTrigger ? trigger : solid).push_back(entry);
        }
        for (Transform* child : object.transform().children()) {
            GameObject& next = child->gameObject();
            bool ownBody = false;
            for (Rigidbody* body : next.GetComponents<Rigidbody>())
                ownBody = ownBody || body->isActiveAndEnabled();
            if (!ownBody && next.activeInHierarchy())
                GatherBodyColliders(next, origin, solid, trigger);
        }
    }

    static Rigidbody* LiveBody(const GameObject& object) {
        for (Rigidbody* body : object.GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
        return nullptr;
    }

    void Build(GameObject& object) {
        if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
        Rigidbody* body = LiveBody(object);
        // Kept between builds, so that building thousands of records does not allocate lists.
        std::vector<BulletShapes::Entry>& solid = solidEntries_;
        std::vector<BulletShapes::Entry>& trigger = triggerEntries_;
        solid.clear();
        trigger.clear();
        if (body) {
            GatherBodyColliders(object, object.transform(), solid, trigger);
        } else {
            for (Collider* collider : object.GetComponents<Collider>())
                if (collider->isActiveAndEnabled() && !collider->attachedRigidbody())
                    (collider->IsTrigger ? trigger : solid)
                        .push_back(
                            {collider, {0, 0, 0}, {1, 0, 0, 0}, object.transform().lossyScale()});
        }
        if (solid.empty() && trigger.empty()) return;
        Transform& t = object.transform();
        glm::vec3 position = t.position();
        glm::quat rotation = t.rotation();
        if (!Finite(position) || std::isnan(rotation.w + rotation.x + rotation.y + rotation.z)) {
            Log::Errorf(
                "Physics: '{}' has a position or rotation that is not a number; it gets "
                "no body",
                t.Path());
            return;
        }
        bool moving = body != nullptr;
        if (body && !(body->Mass > 0 && std::isfinite(body->Mass))) {
            Log::Errorf("Rigidbody on '{}': mass {} must be positive; the object stays static",
                        t.Path(), body->Mass);
            moving = false;
        }
        auto record = std::make_unique<Record>();
        record->owner = object;
        record->ownerSlot = object.Slot();
        record->body = body;
        record->layer = object.layer;
        record->lastPosition = record->previousPosition = position;
        record->lastRotation = record->previousRotation = rotation;
        record->stamp.Take(t);
        const Resources& resources = scene_.context().resources;
        for (auto [part, entries, isTrigger] :
             {std::tuple{&record->solid, &solid, false}, {&record->trigger, &trigger, true}}) {
            part->record = record.get();
            part->trigger = isTrigger;
            if (entries->empty()) continue;
            part->shapes = std::make_unique<BulletShapes>(*entries, moving, resources);
            if (!part->shapes->shape()) part->shapes.reset();
        }
        Part* simulated = record->solid.shapes ? &record->solid : &record->trigger;
        if (!simulated->shapes) return;
        btTransform pose(ToBt(rotation), ToBt(position));
        for (Part* part : {&record->solid, &record->trigger}) {
            if (!part->shapes) continue;
            for (const Handle<Collider>& collider : part->shapes->colliders())
                AssignSerial(*collider);
            if (!part->shapes->compound()) part->single = part->shapes->ColliderAt(0);
            if (moving && part == simulated) {
                btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, part->shapes->shape());
                auto rigid = std::make_unique<btRigidBody>(info);
                record->rigid = rigid.get();
                part->object = std::move(rigid);
            } else {
                part->object = std::make_unique<btCollisionObject>();
                part->object->setCollisionShape(part->shapes->shape());
            }
            btCollisionObject& bullet = *part->object;
            const PhysicMaterial& material = part->shapes->colliders().front()->Material;
            bullet.setFriction(material.friction);
            bullet.setRestitution(material.bounce);
            bullet.setUserPointer(part);
            Tag(bullet, record->layer, part->trigger);
            bullet.setWorldTransform(pose);
            bullet.setInterpolationWorldTransform(pose);
            int flags = part->trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
            if (&bullet == record->rigid) {
                bullet.setCollisionFlags(flags);
                continue;
            }
            if (moving) {
                // Triggers riding on a rigid body follow it after each step.
                bullet.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
                bullet.setActivationState(DISABLE_DEACTIVATION);
                world_.addCollisionObject(&bullet, btBroadphaseProxy::DefaultFilter,
                                          btBroadphaseProxy::AllFilter);
            } else {
                bullet.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
                newStatics_.push_back(&bullet);
            }
        }
        if (record->rigid) {
            record->liveBody = body;
            ApplySettings(*record);
            if (auto kept = kept_.find(&object); kept != kept_.end()) {
                record->rigid->setLinearVelocity(kept->second.first);
                record->rigid->setAngularVelocity(kept->second.second);
            }
        } else {
            record->body.Reset();
            record->restless = true;
        }
        if (record->ownerSlot >= byOwner_.size()) byOwner_.resize(record->ownerSlot + 1, nullptr);
        byOwner_[record->ownerSlot] = record.get();
        records_.push_back(std::move(record));
    }

    void Remove(Record& record) {
        for (Part* part : record.parts())
            if (part->object->getBroadphaseHandle())
                world_.removeCollisionObject(part->object.get());
        record.inWorld = false;
    }

    // Gives Bullet the rigid body's current field values when they changed.
    void ApplySettings(Record& record) {
        if (const Rigidbody* body = record.body.Get()) ApplySettings(record, *body);
    }

    // The same for the record's body component, already looked up. Checked for every body in
    // every step, so the check stays apart from the costly rebuild.
    void ApplySettings(Record& record, const Rigidbody& body) {
        Applied now{body.Mass > 0 && std::isfinite(body.Mass) ? body.Mass : record.applied.mass,
                    body.Drag,
                    body.AngularDrag,
                    body.UseGravity,
                    body.IsKinematic,
                    body.Constraints,
                    gravity()};
        if (record.inWorld && now == record.applied) return;
        RebuildBody(record, now);
    }

    // Takes the rigid body out of Bullet's world and adds it back with new settings (kept out
    // of line, so that the check above stays small enough to inline into the step).
    [[gnu::noinline]] void RebuildBody(Record& record, const Applied& now) {
        btRigidBody& rigid = *record.rigid;
        if (record.inWorld) world_.removeRigidBody(&rigid);
        int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setCollisionFlags(now.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                              : flags);
        btVector3 inertia(0, 0, 0);
        if (!now.kinematic) rigid.getCollisionShape()->calculateLocalInertia(now.mass, inertia);
        rigid.setMassProps(now.kinematic ? 0 : now.mass, inertia);
        rigid.updateInertiaTensor();
        float step = scene_.context().time.fixedDeltaTime();
        rigid.setDamping(Damping(now.drag, step), Damping(now.angularDrag, step));
        btVector3 linear, angular;
        for (int axis = 0; axis < 3; ++axis) {
            linear[axis] = now.constraints.PositionFrozen(axis) ? 0 : 1;
            angular[axis] = now.constraints.RotationFrozen(axis) ? 0 : 1;
        }
        rigid.setLinearFactor(linear);
        rigid.setAngularFactor(angular);
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // A kinematic body falls asleep like a dynamic one once the engine has not moved it for
        // a while (each move wakes it): awake, it would keep the bodies resting on it awake too.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
        if (now.kinematic) {
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            SweepWhenFast(rigid);
        }
        world_.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        rigid.setGravity(now.useGravity ? ToBt(now.gravity) : btVector3(0, 0, 0));
        record.applied = now;
        record.inWorld = true;
    }

    // A small body knocked hard moves further than its own size in one step and would pass
    // through a thin floor; past its own size per step its motion is swept instead.
    static void SweepWhenFast(btRigidBody& rigid) {
        btVector3 min, max;
        rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        const btScalar smallest = std::min({size.x(), size.y(), size.z()});
        rigid.setCcdMotionThreshold(smallest);
        rigid.setCcdSweptSphereRadius(smallest * btScalar(0.4));
    }

    // Takes field changes, moves asked for, and transforms moved by game code into Bullet.
    // Most records are static ones whose objects did not move: for them this is a few compares.
    void PrepareForStep(Record& record) {
        GameObject* owner = record.owner.Get();
        if (!owner) return;
        if (record.layer != owner->layer) {
            record.layer = owner->layer;
            for (Part* part : record.parts()) Tag(*part->object, record.layer, part->trigger);
        }
        if (record.rigid) PrepareBodyForStep(record);
        if (owner->components().size() != record.heardCount) {
            record.heard = Heard(record);
            record.heardCount = owner->components().size();
        }
        const Transform& t = owner->transform();
        // Only a body is asked to move (a static record keeps no body); the velocity of a
        // static record stays zero from its building on.
        bool asked = record.rigid && (record.movePosition || record.moveRotation);
        if (!asked && record.stamp.Matches(t)) return;
        glm::vec3 position = t.position();
        glm::quat rotation = t.rotation();
        bool moved = position != record.lastPosition || rotation != record.lastRotation;
        // A move asked for becomes the last pose before the transform follows it.
        if (asked)
            record.stamp.Clear();
        else
            record.stamp.Take(t);
        if (!moved && !asked) return;
        if (!moved && record.rigid) {
            const btTransform& now = record.rigid->getWorldTransform();
            position = ToGlm(now.getOrigin());
            rotation = ToGlm(now.getRotation());
        }
        position = record.movePosition.value_or(position);
        rotation = record.moveRotation.value_or(rotation);
        record.movePosition.reset();
        record.moveRotation.reset();
        record.pendingWrite = asked;
        record.lastPosition = position;
        record.lastRotation = rotation;
        if (!Finite(position)) return;
        btTransform pose(ToBt(rotation), ToBt(position));
        if (!record.rigid && !record.restless) {
            record.restless = true;
            restless_.push_back(&record);
        }
        for (Part* part : record.parts()) {
            btCollisionObject& bullet = *part->object;
            bullet.setWorldTransform(pose);
            // A kinematic body keeps its last pose as the start of its sweep, so Bullet gives it
            // the velocity that pushes what it meets; everything else jumps.
            if (&bullet != record.rigid || record.dynamic())
                bullet.setInterpolationWorldTransform(pose);
            bullet.activate(true);
            world_.updateSingleAabb(&bullet);
        }
    }

    // The settings, velocity and interpolation start of a simulated record before a step.
    void PrepareBodyForStep(Record& record) {
        Rigidbody* body = record.body.Get();
        if (body) ApplySettings(record, *body);
        record.stepVelocity =
            Awake(record) ? ToGlm(record.rigid->getLinearVelocity()) : glm::vec3(0);
        if (body && body->Interpolation == RigidbodyInterpolation::Interpolate) {
            const btTransform& now = record.rigid->getWorldTransform();
            record.previousPosition = ToGlm(now.getOrigin());
            record.previousRotation = ToGlm(now.getRotation());
        }
    }

    // Copies simulated poses back to the transforms.
    void AfterStep(Record& record) {
        GameObject* owner = record.owner.Get();
        if (!owner) return;
        const btTransform& now = record.rigid->getWorldTransform();
        if (record.solid.object && record.trigger.object) {
            record.trigger.object->setWorldTransform(now);
            world_.updateSingleAabb(record.trigger.object.get());
        }
        bool awake = record.rigid->getActivationState() != ISLAND_SLEEPING;
        bool write = (record.dynamic() && (awake || record.wasAwake)) || record.pendingWrite;
        record.wasAwake = awake;
        record.pendingWrite = false;
        if (write) WriteTransform(record, *owner, ToGlm(now.getOrigin()), ToGlm(now.getRotation()));
    }

    // A static object takes part in the pair tests of the step after it was added or moved
    // (so bodies asleep where it appears still meet it); then it rests like Bullet's own static
    // bodies, and bodies asleep on it are no longer tested against it in every step.
    static void LetRest(Record& record) {
        record.restless = false;
        for (Part* part : record.parts())
            if (part->object->getActivationState() == ACTIVE_TAG)
                part->object->setActivationState(ISLAND_SLEEPING);
    }

    static void WriteTransform(Record& record, GameObject& owner, glm::vec3 position,
                               glm::quat rotation) {
        Transform& t = owner.transform();
        t.SetPositionAndRotation(position, rotation);
        record.lastPosition = t.position();
        record.lastRotation = t.rotation();
        record.stamp.Take(t);
    }

    // Whether a component other than the physics ones sits on the record's objects: only
    // those can do anything with contact callbacks.
    static bool Heard(Record& record) {
        auto listens = [](const GameObject& object) {
            for (const auto& component : object.components()) {
                const ComponentType* type = &component->type();
                if (type != &ComponentType::Of<Rigidbody>() &&
                    type != &ComponentType::Of<BoxCollider>() &&
                    type != &ComponentType::Of<SphereCollider>() &&
                    type != &ComponentType::Of<CapsuleCollider>() &&
                    type != &ComponentType::Of<MeshCollider>())
                    return true;
            }
            return false;
        };
        if (GameObject* owner = record.owner.Get(); owner && listens(*owner)) return true;
        for (Part* part : record.parts())
            for (const Handle<Collider>& collider : part->shapes->colliders())
                if (collider && &collider->gameObject() != record.owner.Get() &&
                    listens(collider->gameObject()))
                    return true;
        return false;
    }

    static bool Awake(const Record& record) {
        return record.rigid && record.rigid->getActivationState() != ISLAND_SLEEPING;
    }

    void GatherContacts() {
        int manifolds = dispatcher_.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
            if (manifold->getNumContacts() == 0) continue;
            const Part* a = PartOf(manifold->getBody0());
            const Part* b = PartOf(manifold->getBody1());
            if (!a || !b || !Interact(*this, *a, *b)) continue;
            bool trigger = a->trigger || b->trigger;
            bool quiet = !Awake(*a->record) && !Awake(*b->record);
            // Pairs that no component can hear are not tracked: a listener added later hears
            // of the contact as a new one.
            if (!a->record->heard && !b->record->heard) continue;
            glm::vec3 relative = b->record->stepVelocity - a->record->stepVelocity;
            Rigidbody* bodyA = a->record->liveBody;
            Rigidbody* bodyB = b->record->liveBody;
            Collider* singleA = a->single;
            Collider* singleB = b->single;
            for (int j = 0; j < manifold->getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                Collider* ca = singleA ? singleA : a->shapes->ColliderAt(point.m_index0);
                Collider* cb = singleB ? singleB : b->shapes->ColliderAt(point.m_index1);
                if (!ca || !cb) continue;
                bool swapped = false;
                ContactTracker::Pair& pair =
                    contacts_.Touch(*ca, bodyA, *cb, bodyB, trigger, swapped);
                pair.quiet = quiet;
                pair.relativeVelocity = swapped ? -relative : relative;
                // Sleeping pairs hear no stay calls, so their points are not needed.
                if (trigger || quiet) {
                    if (singleA && singleB) break;
                    continue;
                }
                ContactPoint contact;
                contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) *
                                      btScalar(0.5));
                contact.normal = ToGlm(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
                contact.separation = point.getDistance();
                contacts_.AddPoint(pair, contact);
            }
        }
    }

    Scene& scene_;
    btDefaultCollisionConfiguration configuration_;
    FilteringDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    StepWorld world_;
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<Record*> byOwner_;  // by the owner's slot
    std::vector<Record*> bodies_;    // the records with a rigid body
    std::vector<Record*> restless_;  // static records awake for the next step
    SlotSet wanted_, subtreesWanted_;  // kept between rebuilds, so marking does not allocate
    std::vector<Handle<GameObject>> dirty_;
    std::vector<btCollisionObject*> newStatics_;  // built in this rebuild, not yet added
    std::vector<BulletShapes::Entry> solidEntries_, triggerEntries_;
    std::unordered_map<GameObject*, std::pair<btVector3, btVector3>> kept_;
    std::vector<const btDbvtNode*> walk_;  // the nodes left to visit in a box query
    ContactTracker contacts_;
};

}  // namespace

std::unique_ptr<PhysicsWorld> MakeBulletPhysicsWorld(Scene& scene) {
    return std::make_unique<BulletPhysicsWorld>(scene);
}

}  // namespace engine
