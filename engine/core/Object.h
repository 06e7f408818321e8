#pragma once

#include <cstdint>

namespace engine {

/// Base of every scene thing that can be referred to by a weak handle (objects, transforms,
/// components). Each live instance holds a slot in a process-wide table; the slot's generation
/// changes when the instance dies, so stale handles resolve to nothing.
class Object {
public:
    /// Takes a free slot.
    Object();
    /// Frees the slot and invalidates every handle to this instance.
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The slot of this instance (unique among live instances).
    uint32_t Slot() const { return slot_; }
    /// The generation of the slot while this instance holds it.
    uint32_t Generation() const { return generation_; }

    /// The live instance in a slot with a generation, or nullptr.
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    friend class Scene;

    /// Makes every handle to this instance resolve to nothing from now on, while the instance
    /// itself lives on until its scene drains the destruction queue.
    void Retire();

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool retired_ = false;
};

}  // namespace engine
