#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The objects that hear about a collider's contacts: its own, and its rigid body's when that
// sits on a parent.
std::vector<Handle<GameObject>> Listeners(Collider& collider) {
    std::vector<Handle<GameObject>> objects{collider.gameObject()};
    Rigidbody* body = collider.attachedRigidbody();
    if (body && &body->gameObject() != &collider.gameObject())
        objects.push_back(body->gameObject());
    return objects;
}

}  // namespace

ContactTracker::Pair& ContactTracker::Touch(Collider& first, Collider& second, bool trigger,
                                            bool& swapped) {
    swapped = second.serial() < first.serial();
    Collider& a = swapped ? second : first;
    Collider& b = swapped ? first : second;
    auto [it, added] = current_.try_emplace(Key{a.serial(), b.serial()});
    if (added) {
        it->second.a = a;
        it->second.b = b;
        it->second.trigger = trigger;
    }
    return it->second;
}

void ContactTracker::Deliver() {
    std::map<Key, Pair> current = std::move(current_);
    std::map<Key, Pair> previous = std::move(previous_);
    current_.clear();
    auto now = current.begin();
    auto before = previous.begin();
    while (now != current.end() || before != previous.end()) {
        if (before == previous.end() || (now != current.end() && now->first < before->first)) {
            Notify(now->second, Phase::Enter);
            ++now;
        } else if (now == current.end() || before->first < now->first) {
            Notify(before->second, Phase::Exit);
            ++before;
        } else {
            Notify(now->second,
                   now->second.trigger == before->second.trigger ? Phase::Stay : Phase::Enter);
            ++now;
            ++before;
        }
    }
    previous_ = std::move(current);
}

void ContactTracker::Notify(const Pair& pair, Phase phase) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    NotifySide(*a, *b, pair, false, phase);
    // The first side's callbacks may have destroyed the second collider.
    a = pair.a.Get();
    b = pair.b.Get();
    if (a && b) NotifySide(*b, *a, pair, true, phase);
}

void ContactTracker::NotifySide(Collider& self, Collider& other, const Pair& pair, bool flip,
                                Phase phase) {
    Collision collision;
    if (!pair.trigger) {
        collision.collider = &other;
        collision.thisCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.relativeVelocity = flip ? -pair.relativeVelocity : pair.relativeVelocity;
        if (phase != Phase::Exit) {
            collision.contacts = pair.points;
            if (flip)
                for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
        }
    }
    Handle<Collider> otherHandle = other;
    for (const Handle<GameObject>& listener : Listeners(self)) {
        // Index loop with fresh lookups: callbacks may add components or destroy colliders.
        for (size_t i = 0; GameObject* object = listener.Get(); ++i) {
            if (i >= object->components().size() || !otherHandle) break;
            Component& component = *object->components()[i];
            if (component.IsBeingDestroyed()) continue;
            if (pair.trigger) {
                if (phase == Phase::Enter) component.OnTriggerEnter(other);
                if (phase == Phase::Stay) component.OnTriggerStay(other);
                if (phase == Phase::Exit) component.OnTriggerExit(other);
            } else {
                if (phase == Phase::Enter) component.OnCollisionEnter(collision);
                if (phase == Phase::Stay) component.OnCollisionStay(collision);
                if (phase == Phase::Exit) component.OnCollisionExit(collision);
            }
        }
    }
}

}  // namespace engine
