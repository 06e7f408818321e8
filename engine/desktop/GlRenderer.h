#pragma once

#include "engine/desktop/GlScreenFilters.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshCache.h"
#include "engine/graphics/SceneView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Draws meshes with OpenGL 3.3: one directional light with a shadow map, ambient light,
/// instanced batches of equal mesh, see-through items last from back to front, then the camera
/// filters over the whole view.
class GlRenderer {
public:
    /// Compiles the shaders and makes the shadow map; needs a current GL 3.3 context.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws a frame into the current framebuffer; returns the number of draw calls.
    int Draw(std::vector<DrawItem>& items, const FrameSettings& settings, glm::ivec2 viewport);
    /// Draw calls of the last frame drawn.
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        uint32_t vao = 0;
        uint32_t vertices = 0;
        uint32_t indices = 0;
        glm::vec3 boundsMin{0};
        glm::vec3 boundsMax{0};
    };

    GpuMesh Upload(const Mesh& mesh) const;
    static void Release(GpuMesh& gpu);
    int DrawBatches(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                    bool shadowPass);
    int DrawShadows(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                    const glm::mat4& lightViewProjection);
    void UseLitProgram(const FrameSettings& settings, const glm::mat4& lightViewProjection);

    uint32_t litProgram_ = 0;
    uint32_t depthProgram_ = 0;
    uint32_t instanceBuffer_ = 0;
    uint32_t shadowFramebuffer_ = 0;
    uint32_t shadowTexture_ = 0;
    MeshCache<GpuMesh> meshes_;
    GlScreenFilters filters_;
    int drawCalls_ = 0;
};

}  // namespace engine
