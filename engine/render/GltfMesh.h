#pragma once

#include "engine/render/Mesh.h"

#include <optional>
#include <string>

namespace engine {

/// Reads the first mesh primitive of a glTF 2.0 document (.gltf JSON with its buffer embedded as
/// a base64 data URI): positions, normals, texture coordinates and indices. nullopt with the
/// problem in error when the document is malformed or its accessors do not fit the buffer.
std::optional<Mesh> ReadGltfMesh(const std::string& text, std::string* error);

/// Writes a mesh as a glTF 2.0 document that ReadGltfMesh reads back.
std::string WriteGltfMesh(const Mesh& mesh);

}  // namespace engine
