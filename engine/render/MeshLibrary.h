#pragma once

#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;
struct SceneContext;

/// Meshes by reference, made or loaded once: "primitive:box" (and the other primitive names) or
/// the resource path of a .gltf file under content/.
class MeshLibrary {
public:
    /// A library reading files through resources.
    explicit MeshLibrary(const Resources& resources) : resources_(resources) {}
    /// The mesh a reference names; nullptr with the problem in error when there is none.
    std::shared_ptr<const Mesh> Get(std::string_view reference, std::string* error);
    /// Whether a reference names a primitive or a mesh file that exists, without decoding it;
    /// false with the problem in error otherwise.
    bool Names(std::string_view reference, std::string* error) const;
    /// The library of a scene's process (made on first use).
    static MeshLibrary& Of(SceneContext& context);

private:
    const Resources& resources_;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes_;
};

}  // namespace engine
