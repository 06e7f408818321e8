#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

bool KeyLess(const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
}

}  // namespace

ContactTracker::Pair& ContactTracker::Touch(Collider& first, Rigidbody* firstBody, Collider& second,
                                            Rigidbody* secondBody, bool trigger, bool& swapped) {
    swapped = second.serial() < first.serial();
    uint64_t low = swapped ? second.serial() : first.serial();
    uint64_t high = swapped ? first.serial() : second.serial();
    // The points of one manifold arrive together: the last pair is usually the one asked for.
    if (!current_.empty() && current_.back().first == low && current_.back().second == high)
        return current_.back();
    Pair& pair = current_.emplace_back();
    pair.first = low;
    pair.second = high;
    pair.a = swapped ? second : first;
    pair.b = swapped ? first : second;
    pair.bodyA = swapped ? secondBody : firstBody;
    pair.bodyB = swapped ? firstBody : secondBody;
    pair.trigger = trigger;
    return pair;
}

void ContactTracker::AddPoint(Pair& pair, const ContactPoint& point) {
    // A pair's points are stored together; the rare second manifold of a pair adds none.
    if (pair.pointCount == 0) pair.pointOffset = static_cast<uint32_t>(points_.size());
    if (pair.pointOffset + pair.pointCount != points_.size()) return;
    points_.push_back(point);
    ++pair.pointCount;
}

void ContactTracker::Deliver() {
    std::vector<Pair> current = std::move(current_);
    std::vector<Pair> previous = std::move(previous_);
    std::sort(current.begin(), current.end(), KeyLess);
    // The same two colliders seen in two manifolds make one pair.
    auto last = std::unique(current.begin(), current.end(), [](Pair& kept, const Pair& extra) {
        if (kept.first != extra.first || kept.second != extra.second) return false;
        kept.quiet = kept.quiet && extra.quiet;
        return true;
    });
    current.erase(last, current.end());
    auto now = current.begin();
    auto before = previous.begin();
    while (now != current.end() || before != previous.end()) {
        if (before == previous.end() || (now != current.end() && KeyLess(*now, *before))) {
            Notify(*now++, Phase::Enter);
        } else if (now == current.end() || KeyLess(*before, *now)) {
            Notify(*before++, Phase::Exit);
        } else {
            if (now->trigger != before->trigger) {
                Notify(*before, Phase::Exit);
                Notify(*now, Phase::Enter);
            } else if (!now->quiet) {
                Notify(*now, Phase::Stay);
            }
            ++now;
            ++before;
        }
    }
    previous_ = std::move(current);
    previous.clear();
    points_.clear();
    current_ = std::move(previous);  // keeps its storage for the next step
}

void ContactTracker::Notify(const Pair& pair, Phase phase) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    // Both sides hear of the contact even when the first side's callbacks destroy the second:
    // destruction is queued until the end of the frame, so both colliders outlive this call.
    NotifySide(*a, pair.bodyA, *b, pair.bodyB, pair, false, phase);
    NotifySide(*b, pair.bodyB, *a, pair.bodyA, pair, true, phase);
}

void ContactTracker::NotifySide(Collider& self, const Handle<Rigidbody>& selfBody, Collider& other,
                                const Handle<Rigidbody>& otherBody, const Pair& pair, bool flip,
                                Phase phase) {
    Collision& collision = scratch_;
    collision.collider = &other;
    collision.thisCollider = &self;
    collision.rigidbody = otherBody.Get();
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    collision.relativeVelocity = flip ? -pair.relativeVelocity : pair.relativeVelocity;
    auto points = points_.begin() + (phase == Phase::Exit ? 0 : pair.pointOffset);
    collision.contacts.assign(points, points + (phase == Phase::Exit ? 0 : pair.pointCount));
    if (flip)
        for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
    // The collider's own object hears of it, and its rigid body's object when that is a parent.
    Handle<GameObject> listeners[2] = {self.gameObject(), {}};
    if (Rigidbody* body = selfBody.Get(); body && &body->gameObject() != &self.gameObject())
        listeners[1] = body->gameObject();
    for (const Handle<GameObject>& listener : listeners) {
        // Index loop with fresh lookups: callbacks may add components or destroy the listener.
        for (size_t i = 0; GameObject* object = listener.Get(); ++i) {
            if (i >= object->components().size()) break;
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
