#pragma once

#include "engine/desktop/GlScreenFilters.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/FramePlan.h"
#include "engine/graphics/MeshCache.h"
#include "engine/graphics/SceneView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Draws meshes with OpenGL 3.3: one directional light with a shadow map, ambient light, small
/// meshes together in one stream per pass, large ones as instances of equal mesh, see-through
/// items last from back to front, then the camera filters over the whole view.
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
    GpuMesh MakeVertexArray() const;
    static void FillVertexArray(const GpuMesh& gpu, const std::vector<DrawVertex>& vertices,
                                const std::vector<uint32_t>& indices, unsigned usage);
    static void Release(GpuMesh& gpu);
    int DrawSteps(const std::vector<DrawItem>& items, const std::vector<DrawStep>& steps);
    int DrawShadows(const std::vector<DrawItem>& items, const glm::mat4& lightViewProjection);
    glm::mat4 ShadowCoverage(const std::vector<DrawItem>& items, const FrameSettings& settings);
    void UseLitProgram(const FrameSettings& settings, const glm::mat4& lightViewProjection);

    uint32_t litProgram_ = 0;
    uint32_t depthProgram_ = 0;
    uint32_t instanceBuffer_ = 0;
    uint32_t shadowFramebuffer_ = 0;
    uint32_t shadowTexture_ = 0;
    MeshCache<GpuMesh> meshes_;
    GpuMesh stream_;
    FramePlan plan_;
    GlScreenFilters filters_;
    int drawCalls_ = 0;
};

}  // namespace engine
