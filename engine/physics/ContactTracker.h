#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider;

/// Turns the touching pairs found in each fixed step into enter, stay and exit callbacks,
/// delivered after the step in a stable order (by the colliders' serial numbers). Callbacks may
/// destroy, disable or move objects: every collider is looked up again before each call.
class ContactTracker {
public:
    /// One touching pair of a step; `a` has the lower serial number.
    struct Pair {
        /// The collider with the lower serial.
        Handle<Collider> a;
        /// The collider with the higher serial.
        Handle<Collider> b;
        /// Whether either collider is a trigger (overlap callbacks instead of collisions).
        bool trigger = false;
        /// Contact points with normals pointing from b towards a.
        std::vector<ContactPoint> points;
        /// Velocity of b relative to a.
        glm::vec3 relativeVelocity{0};
    };

    /// The pair record of two colliders for this step, created on first use.
    Pair& Touch(Collider& first, Collider& second, bool trigger, bool& swapped);
    /// Compares this step's pairs with the last step's and calls the components.
    void Deliver();

private:
    using Key = std::pair<uint64_t, uint64_t>;
    enum class Phase { Enter, Stay, Exit };
    static void Notify(const Pair& pair, Phase phase);
    static void NotifySide(Collider& self, Collider& other, const Pair& pair, bool flip,
                           Phase phase);

    std::map<Key, Pair> current_;
    std::map<Key, Pair> previous_;
};

}  // namespace engine
