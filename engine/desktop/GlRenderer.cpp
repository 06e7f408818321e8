/*
 * Turns a list of draw items and the frame settings into OpenGL calls. Draw has PlanFrame sort the
 * work into steps, uploads the streamed geometry once, and then runs the shadow, opaque and
 * see-through passes through DrawSteps before the screen filters finish the picture. The passes
 * share plan_, one instance buffer that is refilled for each step, and the vertex arrays, whose
 * attribute numbers must agree with the shaders here. The passes also hand GL state on to one
 * another, so their order matters. A current GL context is needed from construction to
 * destruction.
 */
#include "engine/desktop/GlRenderer.h"

#include "engine/desktop/GlShader.h"
#include "engine/render/Mesh.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <tuple>

namespace engine {
namespace {

// Side of the square shadow map in texels. The texture and the viewport in DrawShadows both use
// it, while the lit shader asks the texture for its size.
constexpr int kShadowSize = 1024;

// Per-instance data: the model matrix's four columns, the colour, and 1 for unlit items.
struct Instance {
    // Must stay the first member: MakeVertexArray counts the column offsets from the start of the
    // struct. glm stores matrices by column, which is the order GL expects.
    glm::mat4 model;
    // Multiplied with the vertex colour in the shader, so white leaves the vertex colour as it is.
    glm::vec4 color;
    // A float because it feeds a float attribute. The shader takes the larger of this and the
    // vertex's own flag, so either one can switch lighting off.
    float unlit;
};

// The locations are a contract with MakeVertexArray. A mat4 attribute occupies four of them, so
// model fills 2 to 5 and color starts at 6.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 vertexColor;
layout(location = 8) in float unlitInstance;
layout(location = 9) in float unlitVertex;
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
    unlit = max(unlitInstance, unlitVertex);
    gl_Position = viewProjection * world;
})";

// Lit returns the share of nine neighbouring shadow texels that do not block the light: six clear
// ones give about 0.67. Points beyond the far end of the light's range count as lit. The depth
// margin runs from 0.006 on grazed surfaces to 0.0015 on those facing the light. In the soft knee,
// a light of 1.9 comes out as 0.9 + 1.0 * 0.3 = 1.2. An unlit value of 1 bypasses all of this and
// shows the plain tint.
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

// Uses the same locations for position and model as the lit shader, so one vertex array serves
// both programs.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in mat4 model;
uniform mat4 lightViewProjection;
void main() { gl_Position = lightViewProjection * model * vec4(position, 1.0); })";

// Empty because GL writes the depth by itself and the shadow framebuffer has no colour to fill.
const char* const kDepthFragment = R"(#version 330 core
void main() {})";

}  // namespace

// The mesh cache receives Upload to make GPU meshes and Release to free them. The lambda keeps
// this, which stays valid because the renderer cannot be copied.
GlRenderer::GlRenderer()
    : meshes_([this](const Mesh& mesh) { return Upload(mesh); }, &GlRenderer::Release) {
    litProgram_ = LinkGlProgram(kLitVertex, kLitFragment);
    depthProgram_ = LinkGlProgram(kDepthVertex, kDepthFragment);
    // Must come before MakeVertexArray, which records this buffer's name in each vertex array it
    // builds.
    glGenBuffers(1, &instanceBuffer_);
    stream_ = MakeVertexArray();
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // The shader compares depths itself, so it needs stored values; linear filtering would blend
    // neighbouring depths before the comparison.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Samples outside the map read the white border, which is depth 1, the farthest value. The
    // area around the map therefore counts as lit instead of repeating the shadows at its edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float white[] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // With only a depth attachment, the framebuffer is incomplete in GL 3.3 unless colour drawing
    // and reading are switched off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Runs before the members are destroyed, so filters_ frees its own GL objects after this body. The
// context must still be current for both.
GlRenderer::~GlRenderer() {
    meshes_.Clear();
    Release(stream_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteProgram(litProgram_);
    glDeleteProgram(depthProgram_);
}

// GL ignores the name 0, so a default GpuMesh may be passed. The names are not reset, so the mesh
// must not be used again afterwards.
void GlRenderer::Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
}

// The positions set the vertex count. Where normals or colours run short, the vertex keeps the
// values DrawVertex starts with, and surplus ones are ignored. The bounds are stored for
// ShadowCoverage, which then need not look at the vertices.
GlRenderer::GpuMesh GlRenderer::Upload(const Mesh& mesh) const {
    std::vector<DrawVertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        if (i < mesh.normals.size()) vertices[i].normal = mesh.normals[i];
        if (i < mesh.colors.size()) vertices[i].color = mesh.colors[i];
    }
    GpuMesh gpu = MakeVertexArray();
    FillVertexArray(gpu, vertices, mesh.indices, GL_STATIC_DRAW);
    gpu.boundsMin = mesh.boundsMin();
    gpu.boundsMax = mesh.boundsMax();
    return gpu;
}

// Records the attribute layout once, with buffers that are still empty. The vertex array remembers
// buffer names and not contents, so FillVertexArray and DrawSteps can refill the buffers later
// without repeating this setup.
GlRenderer::GpuMesh GlRenderer::MakeVertexArray() const {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    const std::tuple<GLuint, int, size_t> vertexAttributes[] = {
        {0, 3, offsetof(DrawVertex, position)},
        {1, 3, offsetof(DrawVertex, normal)},
        {7, 4, offsetof(DrawVertex, color)},
        {9, 1, offsetof(DrawVertex, unlit)}};
    for (auto [location, floats, offset] : vertexAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                              reinterpret_cast<void*>(offset));
    }
    glGenBuffers(1, &gpu.indices);
    // The index buffer binding belongs to the vertex array, so it has to be made while that array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    // Each attribute pointer keeps the buffer bound at the time of its call. The ones above read
    // the mesh's vertices; those below read the shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Each matrix column is its own attribute: column 2 goes to location 4 at byte offset 32.
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * column));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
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
    return gpu;
}

// Replaces the whole content of both buffers. Binding the vertex array brings its index buffer
// along, but the GL_ARRAY_BUFFER binding is not part of it and must be set separately.
void GlRenderer::FillVertexArray(const GpuMesh& gpu, const std::vector<DrawVertex>& vertices,
                                 const std::vector<uint32_t>& indices, unsigned usage) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
                 vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), usage);
    glBindVertexArray(0);
}

// Issues one instanced draw call per step, with whichever program and framebuffer the caller has
// bound. An instanced step uses the mesh of its first item for its whole run, so the run's items
// must share that mesh.
int GlRenderer::DrawSteps(const std::vector<DrawItem>& items, const std::vector<DrawStep>& steps) {
    std::vector<Instance> instances;
    for (const DrawStep& step : steps) {
        instances.clear();
        // Streamed vertices are used as they are: the identity matrix, white and 0 leave their
        // position, colour and unlit flag unchanged.
        if (step.streamed) instances.push_back({glm::mat4(1), glm::vec4(1), 0.0f});
        for (size_t i = step.first; i < step.first + step.instances; ++i) {
            const Color& c = items[i].color;
            instances.push_back(
                {items[i].model, {c.r, c.g, c.b, c.a}, items[i].unlit ? 1.0f : 0.0f});
        }
        const GpuMesh& gpu = step.streamed ? stream_ : meshes_.Get(items[step.first].mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Giving the buffer new storage at each step lets the driver keep the old data for draws
        // still in flight.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                     instances.data(), GL_STREAM_DRAW);
        glBindVertexArray(gpu.vao);
        // The offset is in bytes although firstIndex counts indices: 300 becomes 1200.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(step.indexCount),
                                GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(step.firstIndex * sizeof(uint32_t)),
                                static_cast<GLsizei>(instances.size()));
    }
    glBindVertexArray(0);
    return static_cast<int>(steps.size());
}

// Relies on Draw having enabled the depth test. It leaves the shadow framebuffer and viewport set,
// and Draw replaces both right afterwards.
int GlRenderer::DrawShadows(const std::vector<DrawItem>& items,
                            const glm::mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(GlUniform(depthProgram_, "lightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    return DrawSteps(items, plan_.shadows);
}

// Starts from the box of the streamed casters in plan_, so PlanFrame must have run for this frame.
// Instanced casters then widen that box in world space.
glm::mat4 GlRenderer::ShadowCoverage(const std::vector<DrawItem>& items,
                                     const FrameSettings& settings) {
    glm::vec3 low = plan_.streamedCastersMin;
    glm::vec3 high = plan_.streamedCastersMax;
    for (const DrawStep& step : plan_.shadows) {
        for (size_t i = step.first; i < step.first + step.instances; ++i) {
            const GpuMesh& gpu = meshes_.Get(items[i].mesh);
            for (glm::vec3 corner : {gpu.boundsMin, gpu.boundsMax}) {
                glm::vec3 world(items[i].model * glm::vec4(corner, 1));
                low = glm::min(low, world);
                high = glm::max(high, world);
            }
        }
    }
    // If low still exceeds high, no caster contributed, and the identity stands in for a matrix
    // built from an inverted box.
    return low.x <= high.x ? ShadowMatrix(settings.lightDirection, low, high) : glm::mat4(1);
}

void GlRenderer::UseLitProgram(const FrameSettings& settings,
                               const glm::mat4& lightViewProjection) {
    glUseProgram(litProgram_);
    glm::mat4 viewProjection = settings.projection * settings.view;
    glUniformMatrix4fv(GlUniform(litProgram_, "viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniformMatrix4fv(GlUniform(litProgram_, "lightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    // The last column of the inverted view matrix is the camera's position: a view that shifts the
    // world by -5 along z gives (0, 0, 5).
    glm::vec3 cameraPosition(glm::inverse(settings.view)[3]);
    glUniform3fv(GlUniform(litProgram_, "cameraPosition"), 1, glm::value_ptr(cameraPosition));
    // lightDirection is the way the light travels, while the shader wants the way back to it. It
    // must not be zero, or normalising it fails.
    glm::vec3 toLight = -glm::normalize(settings.lightDirection);
    glUniform3fv(GlUniform(litProgram_, "toLight"), 1, glm::value_ptr(toLight));
    glUniform3f(GlUniform(litProgram_, "lightColor"), settings.lightColor.r, settings.lightColor.g,
                settings.lightColor.b);
    glUniform1f(GlUniform(litProgram_, "ambient"), settings.ambient);
    glUniform1i(GlUniform(litProgram_, "useShadows"), settings.shadows ? 1 : 0);
    // The shadow map is bound this late because BeginView may have bound other textures while
    // resizing its pictures.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(GlUniform(litProgram_, "shadowMap"), 0);
}

// The frame ends up in framebuffer 0. The count covers the passes and the filters: 3 shadow, 5
// opaque, 2 see-through and 1 filter call return 11.
int GlRenderer::Draw(std::vector<DrawItem>& items, const FrameSettings& settings,
                     glm::ivec2 viewport) {
    meshes_.EvictFreed();
    // The steps refer to items by position, so the list must not change order between here and the
    // last pass.
    PlanFrame(items, plan_);
    FillVertexArray(stream_, plan_.stream.vertices(), plan_.stream.indices(), GL_STREAM_DRAW);
    // Computed even with shadows off, since the lit program's matrix is set either way; useShadows
    // then keeps it out of the light.
    const glm::mat4 lightViewProjection = ShadowCoverage(items, settings);
    int calls = 0;
    // Set again each frame because Apply turns the depth test off when there are filters.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // generated and imported meshes do not all share one winding
    // Has to run before BeginView, which selects the framebuffer for the visible picture.
    if (settings.shadows) calls += DrawShadows(items, lightViewProjection);
    filters_.BeginView(settings.filters, viewport);
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(settings.sky.r, settings.sky.g, settings.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UseLitProgram(settings, lightViewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    calls += DrawSteps(items, plan_.opaque);
    // See-through items test against the opaque depth but do not hide one another.
    glDepthMask(GL_FALSE);
    calls += DrawSteps(items, plan_.seeThrough);
    // Clearing obeys the depth mask too, so without this the next frame's depth clears would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    calls += filters_.Apply(settings.filters, settings.time, viewport);
    drawCalls_ = calls;
    return calls;
}

}  // namespace engine
