/*
 * Mirrors scene objects into a Box2D world and carries the results back. Objects marked dirty get
 * their bodies destroyed and built again, at the next fixed step or sooner when a body is queried
 * or pushed. A step hands changed settings and transforms to Box2D, simulates, copies poses back
 * to the transforms, and then delivers contacts. Contacts are queued while Box2D runs, because its
 * world is locked during a step and callbacks may want to change bodies. Records own the data that
 * Box2D fixtures point to, so a body must be destroyed before its record.
 */
#include "engine/physics2d/Box2DWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

// Box2D's solver iterations per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}
// The turn of a rotation about the z axis, in radians.
float AngleOf(glm::quat q) {
    // Half-angle formula: a quarter turn has z = w = 0.7071, so atan2 gives pi/4 and the result is
    // pi/2.
    return 2 * std::atan2(q.z, q.w);
}

struct BodyRecord;

struct FixtureInfo {
    Handle<Collider2D> collider;
    BodyRecord* record = nullptr;
};

// The settings of a body last given to Box2D, to notice field changes.
struct Applied {
    RigidbodyType2D type = RigidbodyType2D::Static;
    float gravityScale = 1, linearDrag = 0, angularDrag = 0;
    bool freezeRotation = false;
    bool operator==(const Applied&) const = default;
};

// Links one object to its Box2D body. It lives on the heap, so the pointers in byOwner_ stay valid
// when records_ grows or is compacted.
struct BodyRecord {
    Handle<GameObject> owner;
    // Kept apart from the handle so that the byOwner_ entry can still be erased once the owner is
    // gone.
    uint32_t ownerSlot = 0;
    Handle<Rigidbody2D> body;
    b2Body* b2 = nullptr;
    std::vector<std::unique_ptr<FixtureInfo>> fixtures;
    std::vector<Handle<Collider2D>> colliders;
    Applied applied;
    // The pose last exchanged with the transform; a difference at the next step means that other
    // code moved the object.
    glm::vec3 lastPosition{0};
    glm::quat lastRotation{1, 0, 0, 0};
    std::optional<glm::vec2> move;
    bool stopAfterStep = false;  // a kinematic move: its velocity lasts one step
    bool wasAwake = false;
};

FixtureInfo* InfoOf(b2Fixture* fixture) {
    return reinterpret_cast<FixtureInfo*>(fixture->GetUserData().pointer);
}

// One begin or end of a contact, gathered during the step.
struct ContactEvent {
    // Handles, because an earlier callback may destroy a collider before this event is delivered.
    Handle<Collider2D> a, b;
    uint64_t first = 0, second = 0;  // the serials, lower first, for the delivery order
    bool begin = false;
    bool trigger = false;
    std::vector<ContactPoint2D> points;  // normals point from b towards a
    glm::vec2 relativeVelocity{0};       // of b relative to a
};

class Box2DWorld final : public Physics2DWorld, private b2ContactListener {
public:
    Box2DWorld() : world_(b2Vec2(0, -9.81f)) { world_.SetContactListener(this); }
    ~Box2DWorld() override { world_.SetContactListener(nullptr); }

    void OnSceneStarted(Scene& scene) override {
        ReadSettings(scene.settings());
        world_.SetGravity(ToB2(gravity()));
        ProcessDirty();
    }

    // The order matters: bodies must exist before settings and transforms go in, and transforms
    // must be up to date before callbacks read them. Delivery also comes after the loops over
    // records_, since a callback that queries a body can run ProcessDirty and change that vector.
    void FixedStep(Scene&, float step) override {
        ProcessDirty();
        world_.SetGravity(ToB2(gravity()));
        for (auto& record : records_) PrepareForStep(*record, step);
        world_.Step(step, kVelocityIterations, kPositionIterations);
        for (auto& record : records_) AfterStep(*record);
        Deliver();
    }

    void MarkDirty(GameObject& object) override { dirty_.push_back(object); }

    glm::vec2 Velocity(const Rigidbody2D& body) override {
        b2Body* b2 = BodyOf(body);
        return b2 ? ToGlm(b2->GetLinearVelocity()) : glm::vec2(0);
    }
    void SetVelocity(Rigidbody2D& body, glm::vec2 velocity) override {
        if (b2Body* b2 = BodyOf(body)) b2->SetLinearVelocity(ToB2(velocity));
    }
    float AngularVelocity(const Rigidbody2D& body) override {
        b2Body* b2 = BodyOf(body);
        return b2 ? glm::degrees(b2->GetAngularVelocity()) : 0;
    }
    void AddForce(Rigidbody2D& body, glm::vec2 force, ForceMode2D mode) override {
        BodyRecord* record = RecordOf(body);
        if (!record || !record->body) return;
        // A body made dynamic in this frame takes the push: Box2D ignores forces on others.
        ApplySettings(*record, false);
        b2Body* b2 = record->b2;
        if (mode == ForceMode2D::Force)
            b2->ApplyForceToCenter(ToB2(force), true);
        else
            b2->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
    void AddTorque(Rigidbody2D& body, float torque, ForceMode2D mode) override {
        b2Body* b2 = BodyOf(body);
        if (!b2) return;
        if (mode == ForceMode2D::Force)
            b2->ApplyTorque(torque, true);
        else
            b2->ApplyAngularImpulse(torque, true);
    }
    void MovePosition(Rigidbody2D& body, glm::vec2 position) override {
        if (BodyRecord* record = RecordOf(body)) record->move = position;
    }

private:
    // Runs pending rebuilds first, so a component enabled moments ago already has its body. The
    // comparison rejects a second Rigidbody2D on the same object, since only the one chosen by
    // Build drives the body.
    BodyRecord* RecordOf(const Rigidbody2D& body) {
        ProcessDirty();
        auto it = byOwner_.find(body.gameObject().Slot());
        if (it == byOwner_.end() || it->second->body.Get() != &body) return nullptr;
        return it->second;
    }
    b2Body* BodyOf(const Rigidbody2D& body) {
        BodyRecord* record = RecordOf(body);
        return record && record->body ? record->b2 : nullptr;
    }

    // Works in two passes: first the stale records go, then their objects are built again. Nothing
    // is edited in place, so the contacts of a rebuilt body end and may begin again in the next
    // step.
    void ProcessDirty() {
        if (dirty_.empty()) return;
        std::vector<Handle<GameObject>> dirty = std::move(dirty_);
        dirty_.clear();
        std::vector<GameObject*> rebuild;
        for (const Handle<GameObject>& handle : dirty)
            if (GameObject* object = handle.Get();
                object && std::find(rebuild.begin(), rebuild.end(), object) == rebuild.end())
                rebuild.push_back(object);
        // Velocities to carry over, so a moving body doesn't stop because one of its colliders
        // changed.
        std::unordered_map<GameObject*, std::pair<b2Vec2, float>> kept;
        std::erase_if(records_, [&](const std::unique_ptr<BodyRecord>& record) {
            GameObject* owner = record->owner.Get();
            bool stale = !owner || owner->IsBeingDestroyed() ||
                         std::find(rebuild.begin(), rebuild.end(), owner) != rebuild.end();
            // A collider that was destroyed or disabled makes the whole record stale even if its
            // object was not marked: with a box and a circle, losing the circle rebuilds the body
            // with the box alone.
            for (const Handle<Collider2D>& collider : record->colliders)
                if (!collider || !collider->isActiveAndEnabled()) stale = true;
            if (!stale) return false;
            if (owner) {
                if (std::find(rebuild.begin(), rebuild.end(), owner) == rebuild.end())
                    rebuild.push_back(owner);
                kept[owner] = {record->b2->GetLinearVelocity(), record->b2->GetAngularVelocity()};
            }
            // Box2D reports the end of touching contacts from inside this call, and Gather then
            // reads the FixtureInfo. The record is still alive here, as erase_if drops it only
            // after the lambda returns.
            world_.DestroyBody(record->b2);
            byOwner_.erase(record->ownerSlot);
            return true;
        });
        for (GameObject* object : rebuild) {
            Build(*object);
            auto it = byOwner_.find(object->Slot());
            // Build can leave an object without a body, for example when it is inactive or has no
            // usable shape.
            if (auto velocity = kept.find(object); velocity != kept.end() && it != byOwner_.end()) {
                it->second->b2->SetLinearVelocity(velocity->second.first);
                it->second->b2->SetAngularVelocity(velocity->second.second);
            }
        }
    }

    void Build(GameObject& object) {
        if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
        Rigidbody2D* body = nullptr;
        for (Rigidbody2D* candidate : object.GetComponents<Rigidbody2D>())
            if (!body && candidate->isActiveAndEnabled()) body = candidate;
        std::vector<std::pair<Collider2D*, ColliderShape2D>> shapes;
        for (Collider2D* collider : object.GetComponents<Collider2D>()) {
            if (!collider->isActiveAndEnabled()) continue;
            ColliderShape2D shape = collider->Shape();
            if (shape.kind != ColliderShape2D::Kind::None) shapes.emplace_back(collider, shape);
        }
        // A Rigidbody2D alone gets no body, so it doesn't move and its velocity reads as zero.
        if (shapes.empty()) return;
        const Transform& t = object.transform();
        glm::vec3 position = t.position();
        float angle = AngleOf(t.rotation());
        // One sum covers all three: NaN or infinity in any of them makes the total non-finite.
        if (!std::isfinite(position.x + position.y + angle)) {
            Log::Errorf(
                "Physics2D: '{}' has a position or rotation that is not a number; it "
                "gets no body",
                t.Path());
            return;
        }
        if (body && !(body->Mass > 0 && std::isfinite(body->Mass))) {
            Log::Errorf("Rigidbody2D on '{}': mass {} must be positive; the object stays static",
                        t.Path(), body->Mass);
            body = nullptr;
        }
        auto record = std::make_unique<BodyRecord>();
        record->owner = object;
        record->ownerSlot = object.Slot();
        record->body = body;
        record->lastPosition = position;
        record->lastRotation = t.rotation();
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = b2Vec2(position.x, position.y);
        definition.angle = angle;
        record->b2 = world_.CreateBody(&definition);
        // Absolute, because mirroring would make the extents negative: size (1, 1) at scale (-2,
        // 3) gives half extents (1, 1.5). Scale is read only here, so a later change needs a new
        // MarkDirty.
        glm::vec2 scale = glm::abs(glm::vec2(t.lossyScale()));
        for (auto& [collider, shape] : shapes) {
            AssignSerial(*collider);
            auto info = std::make_unique<FixtureInfo>(FixtureInfo{collider, record.get()});
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef fixture;
            if (shape.kind == ColliderShape2D::Kind::Box) {
                glm::vec2 half = shape.halfExtents * scale;
                box.SetAsBox(half.x, half.y, ToB2(shape.offset * scale), 0);
                fixture.shape = &box;
            } else {
                // A circle can't become an ellipse, so the larger axis wins: radius 0.5 at scale
                // (2, 3) becomes 1.5.
                circle.m_radius = shape.radius * std::max(scale.x, scale.y);
                circle.m_p = ToB2(shape.offset * scale);
                fixture.shape = &circle;
            }
            fixture.density = 1;
            fixture.friction = collider->Friction;
            fixture.restitution = collider->Bounciness;
            fixture.isSensor = collider->IsTrigger;
            fixture.userData.pointer = reinterpret_cast<uintptr_t>(info.get());
            record->b2->CreateFixture(&fixture);
            record->fixtures.push_back(std::move(info));
            record->colliders.push_back(collider);
        }
        record->applied.type = RigidbodyType2D::Static;
        // Forced, because a static body's settings may equal the defaults in applied.
        if (body) ApplySettings(*record, true);
        byOwner_[record->ownerSlot] = record.get();
        records_.push_back(std::move(record));
    }

    // Gives Box2D the body's current field values when they changed.
    void ApplySettings(BodyRecord& record, bool force) {
        Rigidbody2D* body = record.body.Get();
        if (!body) return;
        Applied now{body->BodyType, body->GravityScale, body->LinearDrag, body->AngularDrag,
                    body->FreezeRotation};
        if (!force && now == record.applied) return;
        b2Body& b2 = *record.b2;
        b2.SetType(now.type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : now.type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody);
        b2.SetGravityScale(now.gravityScale);
        b2.SetLinearDamping(std::max(now.linearDrag, 0.0f));
        b2.SetAngularDamping(std::max(now.angularDrag, 0.0f));
        b2.SetFixedRotation(now.freezeRotation);
        if (now.type == RigidbodyType2D::Dynamic) {
            // Spread the body's mass over its fixtures by area.
            b2.ResetMassData();
            float areaMass = b2.GetMass();
            if (areaMass > 0)
                for (b2Fixture* f = b2.GetFixtureList(); f; f = f->GetNext())
                    f->SetDensity(body->Mass / areaMass);
            b2.ResetMassData();
        }
        b2.SetAwake(true);
        record.applied = now;
    }

    // Brings outside changes in before the simulation: settings, then a transform moved by other
    // code, then a requested MovePosition, which therefore overrides the position from the
    // transform.
    void PrepareForStep(BodyRecord& record, float step) {
        GameObject* owner = record.owner.Get();
        if (!owner) return;
        ApplySettings(record, false);
        const Transform& t = owner->transform();
        glm::vec3 position = t.position();
        glm::quat rotation = t.rotation();
        if (position != record.lastPosition || rotation != record.lastRotation) {
            record.b2->SetTransform(b2Vec2(position.x, position.y), AngleOf(rotation));
            record.b2->SetAwake(true);
            record.lastPosition = position;
            record.lastRotation = rotation;
        }
        if (!record.move) return;
        if (record.b2->GetType() == b2_kinematicBody) {
            // The velocity that covers the distance in exactly one step: 0.1 units in 0.02 s gives
            // 5 units per second. Moving this way, rather than jumping, lets the body push dynamic
            // ones on its path.
            record.b2->SetLinearVelocity(
                ToB2((*record.move - ToGlm(record.b2->GetPosition())) / step));
            record.stopAfterStep = true;
        } else {
            record.b2->SetTransform(ToB2(*record.move), record.b2->GetAngle());
            record.b2->SetAwake(true);
        }
        // Makes AfterStep copy the pose even if the body ends the step asleep.
        record.wasAwake = true;
        record.move.reset();
    }

    void AfterStep(BodyRecord& record) {
        GameObject* owner = record.owner.Get();
        if (!owner || record.b2->GetType() == b2_staticBody) return;
        if (record.stopAfterStep) {
            record.b2->SetLinearVelocity(b2Vec2(0, 0));
            record.stopAfterStep = false;
        }
        bool awake = record.b2->IsAwake();
        // A body that was already asleep hasn't moved; one that has just fallen asleep still gets
        // its last pose written.
        if (!awake && !record.wasAwake) return;
        record.wasAwake = awake;
        Transform& t = owner->transform();
        glm::vec2 position = ToGlm(record.b2->GetPosition());
        // Keeps the depth z; any tilt about x or y is lost, since the rotation is built from the
        // angle alone.
        t.SetPositionAndRotation({position, t.position().z},
                                 glm::angleAxis(record.b2->GetAngle(), glm::vec3(0, 0, 1)));
        // Read back rather than taken from Box2D, so rounding in the transform is not mistaken for
        // a move at the next step.
        record.lastPosition = t.position();
        record.lastRotation = t.rotation();
    }

    void BeginContact(b2Contact* contact) override { Gather(contact, true); }
    void EndContact(b2Contact* contact) override { Gather(contact, false); }

    // Runs inside Box2D calls, so it only copies what Deliver needs. If either collider is gone,
    // the event is dropped and no exit callback follows.
    void Gather(b2Contact* contact, bool begin) {
        FixtureInfo* a = InfoOf(contact->GetFixtureA());
        FixtureInfo* b = InfoOf(contact->GetFixtureB());
        Collider2D* ca = a ? a->collider.Get() : nullptr;
        Collider2D* cb = b ? b->collider.Get() : nullptr;
        if (!ca || !cb) return;
        ContactEvent event;
        event.a = ca;
        event.b = cb;
        event.first = std::min(ca->serial(), cb->serial());
        event.second = std::max(ca->serial(), cb->serial());
        event.begin = begin;
        event.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        event.relativeVelocity = ToGlm(contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                                       contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        if (begin && !event.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Box2D's normal points from A to B, hence the minus sign. The world manifold's array
            // can be larger than the used part, so the count comes from the local manifold.
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
                event.points.push_back({ToGlm(manifold.points[i]), -ToGlm(manifold.normal)});
        }
        events_.push_back(std::move(event));
    }

    void Deliver() {
        // Callbacks may cause rebuilds that queue new events; these wait for the next step's
        // delivery.
        std::vector<ContactEvent> events = std::move(events_);
        events_.clear();
        // Serial order makes delivery independent of Box2D's internal order: (3, 7), (1, 9), (1,
        // 4) becomes (1, 4), (1, 9), (3, 7). Stable sorting keeps an exit and a following enter of
        // the same pair in the order they happened.
        std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) {
            return std::pair(x.first, x.second) < std::pair(y.first, y.second);
        });
        for (const ContactEvent& event : events) {
            if (!event.a || !event.b) continue;
            NotifySide(*event.a, *event.b, event, false);
            // The first side's callbacks may have destroyed either collider.
            if (event.a && event.b) NotifySide(*event.b, *event.a, event, true);
        }
    }

    // Describes the contact from self's viewpoint and tells the components on self's object, not
    // just the collider. The stored normals and velocity are in a's view, so flip, set for b,
    // changes their sign.
    static void NotifySide(Collider2D& self, Collider2D& other, const ContactEvent& event,
                           bool flip) {
        Collision2D collision;
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.relativeVelocity = flip ? -event.relativeVelocity : event.relativeVelocity;
        collision.contacts = event.points;
        if (flip)
            for (ContactPoint2D& point : collision.contacts) point.normal = -point.normal;
        Handle<GameObject> listener = self.gameObject();
        Handle<Collider2D> otherHandle = other;
        // Uses an index and fetches the object again each time, because a callback may add or
        // remove components or destroy the object. The other collider is checked too, as collision
        // holds raw pointers to it.
        for (size_t i = 0; GameObject* object = listener.Get(); ++i) {
            if (i >= object->components().size() || !otherHandle) break;
            Component& component = *object->components()[i];
            if (component.IsBeingDestroyed()) continue;
            if (event.trigger && event.begin) component.OnTriggerEnter2D(other);
            if (event.trigger && !event.begin) component.OnTriggerExit2D(other);
            if (!event.trigger && event.begin) component.OnCollisionEnter2D(collision);
            if (!event.trigger && !event.begin) component.OnCollisionExit2D(collision);
        }
    }

    b2World world_;
    std::vector<std::unique_ptr<BodyRecord>> records_;
    std::unordered_map<uint32_t, BodyRecord*> byOwner_;
    std::vector<Handle<GameObject>> dirty_;
    std::vector<ContactEvent> events_;
};

}  // namespace

// The scene is not needed yet: gravity comes from its settings in OnSceneStarted.
std::unique_ptr<Physics2DWorld> MakeBox2DWorld(Scene&) {
    return std::make_unique<Box2DWorld>();
}

}  // namespace engine
