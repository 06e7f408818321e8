#include "engine/desktop/GlRenderer.h"

#include "engine/desktop/GlShader.h"
#include "engine/render/Mesh.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine {
namespace {

constexpr int kShadowSize = 1024;

// Per-vertex data: position, normal and colour.
constexpr int kVertexFloats = 10;

// Per-instance data: the model matrix's four columns, the colour, and 1 for unlit items.
struct Instance {
    glm::mat4 model;
    glm::vec4 color;
    float unlit;
};

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 vertexColor;
layout(location = 8) in float unlitInstance;
uniform mat4 viewProjection;
uniform mat4 lightViewProjection;
out vec3 worldNormal;
out vec4 lightSpace;
out vec4 tint;
out float unlit;
out vec3 worldPosition;
void main() {
    vec4 world = model * vec4(position, 1.0);
    // The inverse transpose keeps normals square to surfaces that are scaled unevenly.
    worldNormal = normalize(transpose(inverse(mat3(model))) * normal);
    worldPosition = world.xyz;
    lightSpace = lightViewProjection * world;
    tint = color * vertexColor;
    unlit = unlitInstance;
    gl_Position = viewProjection * world;
})";

const char* const kLitFragment = R"(#version 330 core
in vec3 worldNormal;
in vec4 lightSpace;
in vec4 tint;
in float unlit;
in vec3 worldPosition;
uniform vec3 cameraPosition;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform float ambient;
uniform int useShadows;
uniform sampler2D shadowMap;
out vec4 fragment;
float Lit(float bias) {
    if (useShadows == 0) return 1.0;
    vec3 p = lightSpace.xyz / lightSpace.w * 0.5 + 0.5;
    if (p.z > 1.0) return 1.0;
    float lit = 0.0;
    vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += p.z - bias > texture(shadowMap, p.xy + vec2(x, y) * texel).r ? 0.0 : 1.0;
    return lit / 9.0;
}
void main() {
    vec3 n = normalize(worldNormal);
    float facing = dot(n, toLight);
    // Surfaces that the light grazes need a larger depth margin against shadow acne.
    float diffuse = max(facing, 0.0) * Lit(mix(0.006, 0.0015, clamp(facing, 0.0, 1.0)));
    // Light from the sky above and bounced off the floor below, and a soft fill from the
    // viewer's side, so rooms that the sun does not reach still read.
    float sky = ambient * mix(0.95, 1.15, n.y * 0.5 + 0.5);
    float fill = 0.3 * max(dot(n, normalize(cameraPosition - worldPosition)), 0.0);
    vec3 light = sky + fill + diffuse * lightColor;
    // A soft knee above 0.9 keeps sunlit pale floors from washing out to white.
    light = min(light, 0.9) + max(light - 0.9, 0.0) * 0.3;
    vec3 colour = tint.rgb * light;
    fragment = vec4(mix(colour, tint.rgb, unlit), tint.a);
})";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in mat4 model;
uniform mat4 lightViewProjection;
void main() { gl_Position = lightViewProjection * model * vec4(position, 1.0); })";

const char* const kDepthFragment = R"(#version 330 core
void main() {})";

}  // namespace

GlRenderer::GlRenderer()
    : meshes_([this](const Mesh& mesh) { return Upload(mesh); }, &GlRenderer::Release) {
    litProgram_ = LinkGlProgram(kLitVertex, kLitFragment);
    depthProgram_ = LinkGlProgram(kDepthVertex, kDepthFragment);
    glGenBuffers(1, &instanceBuffer_);
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float white[] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::~GlRenderer() {
    meshes_.Clear();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteProgram(litProgram_);
    glDeleteProgram(depthProgram_);
}

void GlRenderer::Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
}

GlRenderer::GpuMesh GlRenderer::Upload(const Mesh& mesh) const {
    GpuMesh gpu;
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * kVertexFloats);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::vec3 p = mesh.positions[i];
        glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, c.w});
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    const std::pair<GLuint, int> vertexAttributes[] = {{0, 3}, {1, 3}, {7, 4}};
    size_t offset = 0;
    for (auto [location, floats] : vertexAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, kVertexFloats * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(floats);
    }
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * column));
        glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(6, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, unlit)));
    glVertexAttribDivisor(8, 1);
    glBindVertexArray(0);
    gpu.boundsMin = mesh.boundsMin();
    gpu.boundsMax = mesh.boundsMax();
    return gpu;
}

int GlRenderer::DrawBatches(const std::vector<DrawItem>& items,
                            const std::vector<DrawBatch>& batches, bool shadowPass) {
    int calls = 0;
    std::vector<Instance> instances;
    for (const DrawBatch& batch : batches) {
        const DrawItem& first = items[batch.first];
        if (!first.mesh) continue;
        const SubMesh part = first.mesh->subMesh(first.subMesh);
        if (part.indexCount == 0) continue;
        if (shadowPass && (!first.castsShadows || IsSeeThrough(first))) continue;
        instances.clear();
        for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const Color& c = items[i].color;
            instances.push_back(
                {items[i].model, {c.r, c.g, c.b, c.a}, items[i].unlit ? 1.0f : 0.0f});
        }
        GpuMesh& gpu = meshes_.Get(first.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                     instances.data(), GL_STREAM_DRAW);
        glBindVertexArray(gpu.vao);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount),
                                GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(part.firstIndex * sizeof(uint32_t)),
                                static_cast<GLsizei>(instances.size()));
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

int GlRenderer::DrawShadows(const std::vector<DrawItem>& items,
                            const std::vector<DrawBatch>& batches,
                            const glm::mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(GlUniform(depthProgram_, "lightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    return DrawBatches(items, batches, true);
}

void GlRenderer::UseLitProgram(const FrameSettings& settings,
                               const glm::mat4& lightViewProjection) {
    glUseProgram(litProgram_);
    glm::mat4 viewProjection = settings.projection * settings.view;
    glUniformMatrix4fv(GlUniform(litProgram_, "viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniformMatrix4fv(GlUniform(litProgram_, "lightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glm::vec3 cameraPosition(glm::inverse(settings.view)[3]);
    glUniform3fv(GlUniform(litProgram_, "cameraPosition"), 1, glm::value_ptr(cameraPosition));
    glm::vec3 toLight = -glm::normalize(settings.lightDirection);
    glUniform3fv(GlUniform(litProgram_, "toLight"), 1, glm::value_ptr(toLight));
    glUniform3f(GlUniform(litProgram_, "lightColor"), settings.lightColor.r, settings.lightColor.g,
                settings.lightColor.b);
    glUniform1f(GlUniform(litProgram_, "ambient"), settings.ambient);
    glUniform1i(GlUniform(litProgram_, "useShadows"), settings.shadows ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(GlUniform(litProgram_, "shadowMap"), 0);
}

int GlRenderer::Draw(std::vector<DrawItem>& items, const FrameSettings& settings,
                     glm::ivec2 viewport) {
    meshes_.EvictFreed();
    SortForDrawing(items);
    std::vector<DrawBatch> batches = BatchDrawCalls(items);
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const DrawItem& item : items) {
        if (!item.mesh || item.mesh->positions.empty() || !item.castsShadows) continue;
        const GpuMesh& gpu = meshes_.Get(item.mesh);
        for (glm::vec3 corner : {gpu.boundsMin, gpu.boundsMax}) {
            glm::vec3 world(item.model * glm::vec4(corner, 1));
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
    }
    glm::mat4 lightViewProjection =
        low.x <= high.x ? ShadowMatrix(settings.lightDirection, low, high) : glm::mat4(1);
    int calls = 0;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // generated and imported meshes do not all share one winding
    if (settings.shadows) calls += DrawShadows(items, batches, lightViewProjection);
    filters_.BeginView(settings.filters, viewport);
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(settings.sky.r, settings.sky.g, settings.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UseLitProgram(settings, lightViewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through items test against the opaque depth but do not hide one another.
    size_t firstClear = 0;
    while (firstClear < batches.size() && !IsSeeThrough(items[batches[firstClear].first]))
        ++firstClear;
    std::vector<DrawBatch> opaque(batches.begin(), batches.begin() + static_cast<long>(firstClear));
    std::vector<DrawBatch> clear(batches.begin() + static_cast<long>(firstClear), batches.end());
    calls += DrawBatches(items, opaque, false);
    glDepthMask(GL_FALSE);
    calls += DrawBatches(items, clear, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    calls += filters_.Apply(settings.filters, settings.time, viewport);
    drawCalls_ = calls;
    return calls;
}

}  // namespace engine
