#include "engine/graphics/DrawStream.h"

#include "engine/graphics/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Above this many vertices a mesh stays on the device and is drawn from there: turning it into
// world space every frame would cost more than the call it saves.
constexpr size_t kMostStreamedVertices = 4096;

}  // namespace

bool DrawStream::Fits(const DrawItem& item) {
    return item.mesh && item.mesh->positions.size() <= kMostStreamedVertices;
}

size_t DrawStream::Append(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    const SubMesh part = mesh.subMesh(item.subMesh);
    if (part.indexCount == 0) return 0;
    const auto base = static_cast<uint32_t>(vertices_.size());
    // The inverse transpose keeps normals square to surfaces that are scaled unevenly.
    const glm::mat3 turnNormals = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const glm::vec4 tint(item.color.r, item.color.g, item.color.b, item.color.a);
    const float unlit = item.unlit ? 1.0f : 0.0f;
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    const bool hasColors = mesh.colors.size() == mesh.positions.size();
    vertices_.resize(base + mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        DrawVertex& vertex = vertices_[base + i];
        vertex.position = glm::vec3(item.model * glm::vec4(mesh.positions[i], 1));
        vertex.normal =
            glm::normalize(turnNormals * (hasNormals ? mesh.normals[i] : glm::vec3(0, 1, 0)));
        vertex.color = hasColors ? mesh.colors[i] * tint : tint;
        vertex.unlit = unlit;
    }
    const size_t start = indices_.size();
    indices_.resize(start + part.indexCount);
    for (size_t i = 0; i < part.indexCount; ++i)
        indices_[start + i] = base + mesh.indices[part.firstIndex + i];
    return part.indexCount;
}

void DrawStream::Clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
