/*
 * Applies a chain of full-screen effects to a drawn view. BeginView chooses where the scene is
 * drawn: straight to framebuffer 0 without filters, otherwise into an off-screen picture. Apply
 * then runs one pass per filter, passing the image between two pictures until the last pass writes
 * to framebuffer 0. Call BeginView, draw the scene, then call Apply, with the same filters and
 * viewport in both calls.
 */
#include "engine/desktop/GlScreenFilters.h"

#include "engine/desktop/GlShader.h"

#include <GL/glew.h>

namespace engine {
namespace {

// One triangle that covers the screen, made from the vertex number alone.
const char* const kVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// The effect numbers follow FilterEffect: grayscale, sepia, invert, tint, dream, drunk, blur,
// vignette. Tint with black is a fade.
const char* const kFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
uniform int effect;
uniform float intensity;
uniform vec3 tint;
uniform float time;
out vec4 fragment;
vec3 Blurred(vec2 at, float radius) {
    vec2 texel = radius / vec2(textureSize(picture, 0));
    vec3 sum = vec3(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y) sum += texture(picture, at + vec2(x, y) * texel).rgb;
    return sum / 25.0;
}
void main() {
    vec3 colour = texture(picture, uv).rgb;
    vec3 result = colour;
    float grey = dot(colour, vec3(0.299, 0.587, 0.114));
    if (effect == 0) {
        result = vec3(grey);
    } else if (effect == 1) {
        result = vec3(dot(colour, vec3(0.393, 0.769, 0.189)), dot(colour, vec3(0.349, 0.686, 0.168)),
                      dot(colour, vec3(0.272, 0.534, 0.131)));
    } else if (effect == 2) {
        result = 1.0 - colour;
    } else if (effect == 3) {
        result = colour * tint;
    } else if (effect == 4) {
        result = mix(colour, Blurred(uv, 3.0), 0.7) * 1.1 + vec3(0.08, 0.04, 0.1);
    } else if (effect == 5) {
        vec2 sway = vec2(sin(uv.y * 9.0 + time * 2.1), cos(uv.x * 7.0 + time * 1.7)) * 0.012;
        vec2 beside = vec2(0.015 * sin(time * 1.3), 0.0);
        result = mix(texture(picture, uv + sway).rgb, texture(picture, uv + sway + beside).rgb, 0.5);
    } else if (effect == 6) {
        result = Blurred(uv, 2.0);
    } else if (effect == 7) {
        result = colour * smoothstep(0.85, 0.35, distance(uv, vec2(0.5)));
    }
    fragment = vec4(mix(colour, clamp(result, 0.0, 1.0), clamp(intensity, 0.0, 1.0)), 1.0);
})";

}  // namespace

// Only names are made here; the pictures and the depth buffer get storage in Resize, on the first
// view with filters.
GlScreenFilters::GlScreenFilters() {
    program_ = LinkGlProgram(kVertex, kFragment);
    // A core context refuses to draw without a bound vertex array, even though this shader reads
    // no attributes.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenFramebuffers(2, framebuffers_.data());
    glGenTextures(2, pictures_.data());
    glGenRenderbuffers(1, &depth_);
}

GlScreenFilters::~GlScreenFilters() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(2, pictures_.data());
    glDeleteFramebuffers(2, framebuffers_.data());
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteProgram(program_);
}

// Does nothing while the size stays the same, so new storage is made only when the viewport
// changes. The old contents are lost.
void GlScreenFilters::Resize(glm::ivec2 size) {
    if (size == size_) return;
    size_ = size;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    for (size_t i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, pictures_[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps, and without them the picture would read as
        // black. Linear also smooths the in-between positions that the sway effect samples.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Blur and sway sample past the border; clamping repeats the edge pixel there instead of
        // bringing in the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictures_[i],
                               0);
        // Both framebuffers share one depth buffer. That works because only the scene needs depth,
        // and it is drawn into the first.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves the target framebuffer bound; setting the viewport and clearing are left to the caller.
void GlScreenFilters::BeginView(const std::vector<ScreenFilter>& filters, glm::ivec2 viewport) {
    if (filters.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    Resize(viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[0]);
}

int GlScreenFilters::Apply(const std::vector<ScreenFilter>& filters, float time,
                           glm::ivec2 viewport) {
    if (filters.empty()) return 0;
    // The scene's depth is still attached to the first framebuffer and could hide parts of the
    // covering triangle.
    glDisable(GL_DEPTH_TEST);
    // The shader mixes the effect with the picture itself and writes alpha 1.
    glDisable(GL_BLEND);
    glUseProgram(program_);
    glUniform1f(GlUniform(program_, "time"), time);
    glUniform1i(GlUniform(program_, "picture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVertexArray_);
    glViewport(0, 0, viewport.x, viewport.y);
    for (size_t i = 0; i < filters.size(); ++i) {
        bool last = i + 1 == filters.size();
        // Pass i reads picture i % 2 and writes the other one, so no pass reads what it is
        // writing. With three filters, the first goes from 0 to 1, the second from 1 to 0, and the
        // third from 0 to the screen.
        glBindFramebuffer(GL_FRAMEBUFFER, last ? 0 : framebuffers_[(i + 1) % 2]);
        glBindTexture(GL_TEXTURE_2D, pictures_[i % 2]);
        const ScreenFilter& filter = filters[i];
        // A number that matches no branch in the shader leaves the picture unchanged.
        glUniform1i(GlUniform(program_, "effect"), static_cast<int>(filter.effect));
        // The shader clamps this to 0 to 1. Inverting a channel of 0.2 at intensity 0.5 mixes 0.2
        // with 0.8 and gives 0.5.
        glUniform1f(GlUniform(program_, "intensity"), filter.intensity);
        // Only the tint effect reads this; black at intensity 0.25 keeps three quarters of the
        // brightness.
        glUniform3f(GlUniform(program_, "tint"), filter.tint.r, filter.tint.g, filter.tint.b);
        // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3). The screen lies inside that
        // triangle, and uv runs from 0 to 1 across it.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    return static_cast<int>(filters.size());
}

}  // namespace engine
