#pragma once

#include <memory>

namespace engine {

/// Calls a Recast or Detour free function on an object.
template <class T, void (*Free)(T*)>
struct RecastFreer {
    /// Frees the object.
    void operator()(T* p) const { Free(p); }
};
/// An object of the Recast or Detour library, freed with its library's free function.
template <class T, void (*Free)(T*)>
using RecastOwned = std::unique_ptr<T, RecastFreer<T, Free>>;

}  // namespace engine
