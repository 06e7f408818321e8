#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A navigation mesh baked ahead and shipped under content/navmesh/: a header (magic, format
/// version, the hash of the ground and settings the mesh was built from, the hash and size of
/// the mesh data) followed by the mesh data itself. All numbers are little-endian.
class NavMeshBakeFile {
public:
    /// The format version; raise it whenever the file layout or the way meshes are built changes.
    static constexpr uint32_t kVersion = 1;
    /// Where the baked mesh of a scene lives, relative to the content folder.
    static std::string PathFor(std::string_view scene) {
        return "navmesh/" + std::string(scene) + ".navmesh";
    }

    /// The file's bytes for mesh data built from ground with the given hash.
    static std::vector<unsigned char> Encode(uint64_t groundHash,
                                             const std::vector<unsigned char>& meshData);
    /// The mesh data of a file baked from ground with the expected hash; nullopt with the
    /// problem set when the file is not one, is of another version, is stale or is damaged.
    static std::optional<std::vector<unsigned char>> Decode(std::string_view bytes,
                                                            uint64_t expectedGroundHash,
                                                            std::string& problem);
    /// Folds bytes into a running 64-bit hash (start from kHashSeed); the same on every build.
    static uint64_t Hash(const void* bytes, size_t size, uint64_t hash);
    /// The starting value of a hash.
    static constexpr uint64_t kHashSeed = 0xcbf29ce484222325ull;
};

}  // namespace engine
