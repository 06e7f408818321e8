#pragma once

#include <cstdint>
#include <vector>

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

    /// The live instance in a slot with a generation, or nullptr. Inline: every handle
    /// dereference comes here, thousands of times a frame.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (slot >= slots_.size()) return nullptr;  // slot 0, a null handle's, never matches
        const SlotEntry& entry = slots_[slot];
        return entry.generation == generation ? entry.instance : nullptr;
    }

private:
    friend class Scene;

    struct SlotEntry {
        Object* instance = nullptr;
        uint32_t generation = 1;
    };
    // The process-wide table of slots, constant-initialised (so it exists before any object and
    // outlives every one), and the slots free for reuse.
    static constinit inline std::vector<SlotEntry> slots_;
    static constinit inline std::vector<uint32_t> freeSlots_;

    /// Makes every handle to this instance resolve to nothing from now on, while the instance
    /// itself lives on until its scene drains the destruction queue.
    void Retire();

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool retired_ = false;
};

}  // namespace engine
