#pragma once

#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

/// A weak reference to an Object that knows when the object is gone.
template <class T>
class Handle {
public:
    /// A null handle.
    Handle() = default;
    /// A handle to an instance (or null).
    Handle(T* instance) {  // NOLINT: implicit on purpose, handles stand in for pointers
        if (instance) {
            slot_ = instance->Slot();
            generation_ = instance->Generation();
        }
    }
    /// A handle to an instance.
    Handle(T& instance) : Handle(&instance) {}  // NOLINT
    /// Widening from a handle to a derived type.
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
        : Handle(other.Get()) {}  // NOLINT

    /// The instance, or nullptr when it is gone or the handle is null.
    T* Get() const {
        // The slot and generation were taken from a T, so the live instance is that T.
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    /// Member access; the caller has checked that the instance is alive.
    T* operator->() const { return Get(); }
    /// The instance; the caller has checked that it is alive.
    T& operator*() const { return *Get(); }
    /// Whether the instance is alive.
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether two handles name the same slot and generation.
    bool operator==(const Handle& other) const = default;
    /// Makes the handle null.
    void Reset() { slot_ = generation_ = 0; }
    /// Whether the handle was never set (as opposed to pointing at a dead instance).
    bool IsUnset() const { return slot_ == 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
