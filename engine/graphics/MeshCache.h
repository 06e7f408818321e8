#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace engine {

/// Device copies of meshes (vertex buffers and the like), one per live mesh. An entry is keyed by
/// the mesh's address and checked against the mesh's owner, which acts as the address's
/// generation: a new mesh that reuses a freed one's address never gets the old geometry, and the
/// copies of meshes nobody holds any more are released by EvictFreed.
template <class Gpu>
class MeshCache {
public:
    /// Makes a device copy of a mesh.
    using Upload = std::function<Gpu(const Mesh&)>;
    /// Frees a device copy.
    using Release = std::function<void(Gpu&)>;

    /// A cache that makes and frees copies with these functions.
    MeshCache(Upload upload, Release release)
        : upload_(std::move(upload)), release_(std::move(release)) {}
    ~MeshCache() { Clear(); }
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The copy of a mesh, made now when it has none; a stale copy at its address is freed first.
    Gpu& Get(const std::shared_ptr<const Mesh>& mesh) {
        auto found = entries_.find(mesh.get());
        if (found != entries_.end()) {
            if (SameOwner(found->second.owner, mesh)) return found->second.gpu;
            release_(found->second.gpu);
            entries_.erase(found);
        }
        Entry entry{mesh, upload_(*mesh)};
        return entries_.emplace(mesh.get(), std::move(entry)).first->second.gpu;
    }

    /// Frees the copies of meshes that no one holds any more; returns how many went.
    size_t EvictFreed() {
        size_t freed = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired()) {
                release_(it->second.gpu);
                it = entries_.erase(it);
                ++freed;
            } else {
                ++it;
            }
        }
        return freed;
    }

    /// Frees every copy.
    void Clear() {
        for (auto& [mesh, entry] : entries_) release_(entry.gpu);
        entries_.clear();
    }

    /// Number of copies held.
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        Gpu gpu;
    };

    static bool SameOwner(const std::weak_ptr<const Mesh>& known,
                          const std::shared_ptr<const Mesh>& mesh) {
        return !known.owner_before(mesh) && !mesh.owner_before(known);
    }

    Upload upload_;
    Release release_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
