#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

/// Turns the touching pairs found in each fixed step into enter, stay and exit callbacks,
/// delivered after the step in a stable order (by the colliders' serial numbers). Callbacks may
/// destroy, disable or move objects: every collider is looked up again before each call.
class ContactTracker {
public:
    /// One touching pair of a step; `a` has the lower serial number.
    struct Pair {
        /// The serials of a and b, the delivery order.
        uint64_t first = 0, second = 0;
        /// The collider with the lower serial.
        Handle<Collider> a;
        /// The collider with the higher serial.
        Handle<Collider> b;
        /// The rigid bodies a and b move with (unset for static colliders).
        Handle<Rigidbody> bodyA, bodyB;
        /// Whether either collider is a trigger (overlap callbacks instead of collisions).
        bool trigger = false;
        /// Whether both sides sleep or stand still: the pair goes on touching without stay calls.
        bool quiet = false;
        /// Where the pair's contact points start in the step's point list, and how many.
        uint32_t pointOffset = 0, pointCount = 0;
        /// Velocity of b relative to a.
        glm::vec3 relativeVelocity{0};
    };

    /// The pair record of two colliders for this step, created on first use; swapped tells
    /// whether `first` became side b.
    Pair& Touch(Collider& first, Rigidbody* firstBody, Collider& second, Rigidbody* secondBody,
                bool trigger, bool& swapped);
    /// Adds a contact point to the pair touched last (normal pointing from b towards a).
    void AddPoint(Pair& pair, const ContactPoint& point);
    /// Compares this step's pairs with the last step's and calls the components.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };
    bool SameArrivalAsLastStep() const;
    void SortCurrent();
    void FoldDuplicates();
    void Merge();
    void GoOn(const Pair& pair, const Pair& last);
    void Notify(const Pair& pair, Phase phase);
    void NotifySide(Collider& self, const Handle<Rigidbody>& selfBody, Collider& other,
                    const Handle<Rigidbody>& otherBody, const Pair& pair, bool flip, Phase phase);
    void FillCollision(Collider& self, Collider& other, const Handle<Rigidbody>& otherBody,
                       const Pair& pair, bool flip, Phase phase);

    std::vector<Pair> current_;   // this step's pairs, in the order the physics world found them
    std::vector<Pair> previous_;  // the last step's pairs, in the order they were found
    // Indices into current_ by key (kept between steps: the same arrival order sorts the same),
    // and the indices of this step's and the last step's distinct pairs in delivery order.
    std::vector<uint32_t> sorted_, order_, previousOrder_;
    std::vector<ContactPoint> points_;  // this step's contact points, pair by pair
    Collision scratch_;  // reused so that contact lists keep their storage between calls
};

}  // namespace engine
