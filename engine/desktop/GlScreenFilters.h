#pragma once

#include "engine/graphics/SceneView.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// The camera filters as full-screen passes: while filters show, the 3D view is drawn into an
/// off-screen picture, then each filter redraws it through its effect, the last one onto the
/// screen. Needs a current GL 3.3 context.
class GlScreenFilters {
public:
    /// Compiles the effect shader.
    GlScreenFilters();
    ~GlScreenFilters();
    GlScreenFilters(const GlScreenFilters&) = delete;
    GlScreenFilters& operator=(const GlScreenFilters&) = delete;

    /// Binds where the 3D view goes this frame: the off-screen picture when filters show,
    /// the screen otherwise.
    void BeginView(const std::vector<ScreenFilter>& filters, glm::ivec2 viewport);
    /// Lays the filters over the view onto the screen; returns the number of draw calls.
    int Apply(const std::vector<ScreenFilter>& filters, float time, glm::ivec2 viewport);

private:
    void Resize(glm::ivec2 size);

    uint32_t program_ = 0;
    uint32_t emptyVertexArray_ = 0;
    std::array<uint32_t, 2> framebuffers_{};
    std::array<uint32_t, 2> pictures_{};
    uint32_t depth_ = 0;
    glm::ivec2 size_{0, 0};
};

}  // namespace engine
