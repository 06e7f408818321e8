#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct DrawItem;

/// One vertex as the renderer draws it: where it is, which way it faces, its colour and whether
/// it skips the lighting (1) or not (0).
struct DrawVertex {
    /// Position.
    glm::vec3 position{0};
    /// Normal.
    glm::vec3 normal{0, 1, 0};
    /// Colour, vertex colour times material colour.
    glm::vec4 color{1};
    /// 1 for a vertex shown in its colour as it is, 0 for a lit one.
    float unlit = 0;
};

/// Small meshes of one frame put into world space with their colours baked in, so that many
/// different meshes draw together in one call: the triangles keep the order they were added in,
/// which also keeps see-through items in their back-to-front order.
class DrawStream {
public:
    /// Whether an item's mesh is small enough to be put into the stream each frame.
    static bool Fits(const DrawItem& item);
    /// Adds an item's sub-mesh in world space; returns the number of indices added.
    size_t Append(const DrawItem& item);
    /// Empties the stream, keeping its memory for the next frame.
    void Clear();

    /// The vertices gathered so far, in world space.
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    /// The triangle indices gathered so far, into vertices().
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
