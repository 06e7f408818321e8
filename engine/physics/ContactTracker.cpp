#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

bool ContactKeyLess(const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
}

bool SameContactKey(const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
    return x.first == y.first && x.second == y.second;
}

// Calls a callback on every component of the listeners whose type overrides it and that is not
// being destroyed; `prepare` runs once before the first call, so that a contact nobody listens
// to costs neither a collision record nor a call. A callback may add components or destroy the
// listener: the object is looked up again after every call.
template <class Prepare, class Call>
void CallContactListeners(const Handle<GameObject> (&listeners)[2], uint8_t callback,
                          const Prepare& prepare, const Call& call) {
    bool prepared = false;
    for (const Handle<GameObject>& listener : listeners) {
        GameObject* object = listener.Get();
        for (size_t i = 0; object && i < object->components().size(); ++i) {
            Component& component = *object->components()[i];
            if (!(component.type().contactCallbacks & callback) || component.IsBeingDestroyed())
                continue;
            if (!prepared) prepare();
            prepared = true;
            call(component);
            object = listener.Get();
        }
    }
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
    current_.push_back({.first = low,
                        .second = high,
                        .a = swapped ? second : first,
                        .b = swapped ? first : second,
                        .bodyA = swapped ? secondBody : firstBody,
                        .bodyB = swapped ? firstBody : secondBody,
                        .trigger = trigger});
    return current_.back();
}

void ContactTracker::AddPoint(Pair& pair, const ContactPoint& point) {
    // A pair's points are stored together; the rare second manifold of a pair adds none.
    if (pair.pointCount == 0) pair.pointOffset = static_cast<uint32_t>(points_.size());
    if (pair.pointOffset + pair.pointCount != points_.size()) return;
    points_.push_back(point);
    ++pair.pointCount;
}

bool ContactTracker::SameArrivalAsLastStep() const {
    return std::equal(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                      SameContactKey);
}

void ContactTracker::SortCurrent() {
    sorted_.resize(current_.size());
    std::iota(sorted_.begin(), sorted_.end(), 0u);
    std::sort(sorted_.begin(), sorted_.end(),
              [this](uint32_t x, uint32_t y) { return ContactKeyLess(current_[x], current_[y]); });
}

void ContactTracker::FoldDuplicates() {
    // The same two colliders seen in two manifolds make one pair: the first in sorted order.
    order_.clear();
    for (uint32_t index : sorted_) {
        Pair& pair = current_[index];
        if (!order_.empty()) {
            Pair& kept = current_[order_.back()];
            if (SameContactKey(kept, pair)) {
                kept.quiet = kept.quiet && pair.quiet;
                continue;
            }
        }
        order_.push_back(index);
    }
}

void ContactTracker::Deliver() {
    // Manifolds mostly live on from step to step. The same keys found in the same order sort
    // into the same order, so the last step's sorting serves again, and every pair goes on.
    bool sameArrival = SameArrivalAsLastStep();
    if (!sameArrival) SortCurrent();
    if (sameArrival && sorted_.size() == previousOrder_.size())
        order_ = previousOrder_;  // no duplicates to fold
    else
        FoldDuplicates();
    if (sameArrival) {
        for (uint32_t index : order_) GoOn(current_[index], previous_[index]);
    } else {
        Merge();
    }
    // This step's pairs become the last step's; both lists keep their storage.
    std::swap(current_, previous_);
    std::swap(order_, previousOrder_);
    current_.clear();
    points_.clear();
}

void ContactTracker::Merge() {
    auto now = order_.begin();
    auto before = previousOrder_.begin();
    while (now != order_.end() || before != previousOrder_.end()) {
        if (before == previousOrder_.end() ||
            (now != order_.end() && ContactKeyLess(current_[*now], previous_[*before]))) {
            Notify(current_[*now++], Phase::Enter);
        } else if (now == order_.end() || ContactKeyLess(previous_[*before], current_[*now])) {
            Notify(previous_[*before++], Phase::Exit);
        } else {
            GoOn(current_[*now++], previous_[*before++]);
        }
    }
}

void ContactTracker::GoOn(const Pair& pair, const Pair& last) {
    if (pair.trigger != last.trigger) {
        Notify(last, Phase::Exit);
        Notify(pair, Phase::Enter);
    } else if (!pair.quiet) {
        Notify(pair, Phase::Stay);
    }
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
    // The collider's own object hears of it, and its rigid body's object when that is a parent.
    Handle<GameObject> listeners[2] = {self.gameObject(), {}};
    if (Rigidbody* body = selfBody.Get(); body && &body->gameObject() != &self.gameObject())
        listeners[1] = body->gameObject();
    static constexpr uint8_t kCallbackOf[2][3] = {{kCollisionEnter, kCollisionStay, kCollisionExit},
                                                  {kTriggerEnter, kTriggerStay, kTriggerExit}};
    uint8_t callback = kCallbackOf[pair.trigger][static_cast<int>(phase)];
    const Collision& collision = scratch_;
    auto record = [&] {
        if (!pair.trigger) FillCollision(self, other, otherBody, pair, flip, phase);
    };
    auto call = [&](const auto& method) {
        CallContactListeners(listeners, callback, record, method);
    };
    if (pair.trigger) {
        switch (phase) {
        case Phase::Enter:
            return call([&](Component& c) { c.OnTriggerEnter(other); });
        case Phase::Stay:
            return call([&](Component& c) { c.OnTriggerStay(other); });
        case Phase::Exit:
            return call([&](Component& c) { c.OnTriggerExit(other); });
        }
    }
    switch (phase) {
    case Phase::Enter:
        return call([&](Component& c) { c.OnCollisionEnter(collision); });
    case Phase::Stay:
        return call([&](Component& c) { c.OnCollisionStay(collision); });
    case Phase::Exit:
        return call([&](Component& c) { c.OnCollisionExit(collision); });
    }
}

void ContactTracker::FillCollision(Collider& self, Collider& other,
                                   const Handle<Rigidbody>& otherBody, const Pair& pair, bool flip,
                                   Phase phase) {
    Collision& collision = scratch_;
    collision.collider = &other;
    collision.thisCollider = &self;
    collision.rigidbody = otherBody.Get();
    collision.gameObject = &other.gameObject();
    collision.transform = &collision.gameObject->transform();
    collision.relativeVelocity = flip ? -pair.relativeVelocity : pair.relativeVelocity;
    auto points = points_.begin() + (phase == Phase::Exit ? 0 : pair.pointOffset);
    collision.contacts.assign(points, points + (phase == Phase::Exit ? 0 : pair.pointCount));
    if (flip)
        for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
}

}  // namespace engine
