#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/SceneView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

struct Mesh;

/// Draws meshes with OpenGL 3.3: one directional light with a shadow map, ambient light,
/// instanced batches of equal mesh and colour, see-through items last.
class GlRenderer {
public:
    /// Compiles the shaders and makes the shadow map; needs a current GL 3.3 context.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws a frame into the current framebuffer; returns the number of draw calls.
    int Draw(std::vector<DrawItem>& items, const FrameSettings& settings, glm::ivec2 viewport);
    /// Forgets the GPU copy of a mesh that is about to go away.
    void Forget(const Mesh& mesh);

private:
    struct GpuMesh {
        uint32_t vao = 0;
        uint32_t vertices = 0;
        uint32_t indices = 0;
        int indexCount = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    int DrawBatches(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                    bool shadowPass);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    uint32_t litProgram_ = 0;
    uint32_t depthProgram_ = 0;
    uint32_t instanceBuffer_ = 0;
    uint32_t shadowFramebuffer_ = 0;
    uint32_t shadowTexture_ = 0;
};

}  // namespace engine
