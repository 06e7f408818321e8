/*
 * Supplies triangle meshes, either generated for the built-in primitives or read from a JSON
 * resource. Load picks the source by path and hands out a newly made mesh each time. JSON vertices
 * are read before the triangles, because each index is checked against the vertex count. Failures
 * return nullptr, and a half-filled mesh is dropped.
 */
#include "engine/physics/MeshGeometry.h"

#include "engine/data/JsonNumber.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>

#include <optional>

namespace engine {
namespace {

// The low three bits of i choose the sign of x, y and z: corner 5 (binary 101) is (0.5, -0.5,
// 0.5).
MeshGeometry MakeBox() {
    MeshGeometry box;
    for (int i = 0; i < 8; ++i)
        box.vertices.push_back(
            {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Two counter-clockwise triangles per face, seen from outside.
    box.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return box;
}

// The front faces right × up: (1, 0, 0) and (0, 0, -1) give a plane facing +y. Both vectors are
// expected to be unit length, so that size is the edge length.
MeshGeometry MakeQuad(glm::vec3 right, glm::vec3 up, float size) {
    MeshGeometry quad;
    float h = size * 0.5f;
    quad.vertices = {(-right - up) * h, (right - up) * h, (right + up) * h, (-right + up) * h};
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

// May leave vertices behind when it fails, so the caller must discard the mesh.
bool ReadVertices(const nlohmann::json& list, MeshGeometry& mesh) {
    if (!list.is_array()) return false;
    for (const nlohmann::json& v : list) {
        if (!v.is_array() || v.size() != 3) return false;
        const std::optional<float> x = JsonNumber::Float(v[0]);
        const std::optional<float> y = JsonNumber::Float(v[1]);
        const std::optional<float> z = JsonNumber::Float(v[2]);
        if (!x || !y || !z) return false;
        mesh.vertices.push_back({*x, *y, *z});
    }
    return true;
}

bool ReadIndices(const nlohmann::json& list, MeshGeometry& mesh) {
    if (!list.is_array() || list.size() % 3 != 0) return false;
    for (const nlohmann::json& i : list) {
        // Negative and fractional numbers fail the type test. The range is checked in 64 bits
        // before narrowing, since 4294967296 would otherwise wrap to 0.
        if (!i.is_number_unsigned() || i.get<uint64_t>() >= mesh.vertices.size()) return false;
        mesh.indices.push_back(i.get<uint32_t>());
    }
    return true;
}

}  // namespace

const MeshGeometry& MeshGeometry::UnitBox() {
    // Built on first use and then shared by all callers.
    static const MeshGeometry box = MakeBox();
    return box;
}

std::shared_ptr<const MeshGeometry> MeshGeometry::Load(const Resources& resources,
                                                       std::string_view path, std::string* error) {
    if (path == "primitive:box") return std::make_shared<MeshGeometry>(UnitBox());
    if (path == "primitive:plane")
        return std::make_shared<MeshGeometry>(MakeQuad({1, 0, 0}, {0, 0, -1}, 10));
    if (path == "primitive:quad")
        return std::make_shared<MeshGeometry>(MakeQuad({1, 0, 0}, {0, 1, 0}, 1));
    if (path.starts_with("primitive:")) {
        *error = fmt::format("unknown primitive mesh '{}'", path);
        return nullptr;
    }
    const nlohmann::json* document = resources.LoadJson(path, error);
    if (!document) return nullptr;
    auto mesh = std::make_shared<MeshGeometry>();
    // The object test must come first, because value() throws on other JSON types. A missing key
    // yields null, which ReadVertices rejects as not a list.
    if (!document->is_object() ||
        !ReadVertices(document->value("vertices", nlohmann::json()), *mesh)) {
        *error = fmt::format("mesh '{}': \"vertices\" must be a list of [x, y, z] numbers", path);
        return nullptr;
    }
    // An empty list passes ReadIndices, as 0 is a multiple of 3, so it is rejected separately.
    if (!ReadIndices(document->value("triangles", nlohmann::json()), *mesh) ||
        mesh->indices.empty()) {
        *error = fmt::format(
            "mesh '{}': \"triangles\" must list vertex indices in threes, each below {}", path,
            mesh->vertices.size());
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
