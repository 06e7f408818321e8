#pragma once

#include "engine/render/Mesh.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Reads a glTF 2.0 document into one mesh: every triangle primitive of the default scene's
/// nodes (or of every mesh when there is no scene), placed by the nodes' transforms, with its
/// material's base colour as vertex colours; missing normals are made smooth. External buffers
/// are looked up in folder. nullopt with the problem in error when the document is malformed,
/// a buffer is missing, or an accessor does not fit its buffer.
std::optional<Mesh> ReadGltfMesh(const std::string& text, const std::string& folder,
                                 std::string* error);

/// Reads a .gltf (JSON) or .glb (binary) file as ReadGltfMesh does.
std::optional<Mesh> ReadGltfFile(const std::filesystem::path& file, std::string* error);

/// Writes a mesh as a glTF 2.0 document with its buffer embedded, which ReadGltfMesh reads back.
std::string WriteGltfMesh(const Mesh& mesh);

}  // namespace engine
