/*
 * Builds one frame's description of the 3D view from a scene. CollectSceneView first fills the
 * settings from the main camera and a directional light, then passes one SceneView through the
 * helpers, which append mesh parts, particles, lines and trails as draw items and finally add the
 * camera filters to the settings. The helpers share one Eye, so the depths of all items are
 * measured from the same point and along the same direction. Nothing is sorted here and nothing is
 * kept between calls.
 */
#include "engine/graphics/SceneView.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/graphics/RibbonMesh.h"
#include "engine/graphics/SceneAmbient.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Where the camera is and looks, for depth sorting and camera-facing shapes.
struct Eye {
    glm::vec3 position;
    glm::vec3 forward;
    // Signed distance along the view direction, not the straight-line distance. From the origin
    // looking along (0, 0, 1), the point (3, 0, 5) has depth 5, and points behind the eye come out
    // negative.
    float Depth(glm::vec3 point) const { return glm::dot(point - position, forward); }
};

// Adds one disc per live particle of each enabled system. All discs share one mesh from the
// library, so without it no particle is drawn.
void AddParticles(Scene& scene, const glm::mat4& cameraWorld, const Eye& eye, SceneView& view) {
    std::vector<ParticleSystem*> systems = scene.FindObjectsOfType<ParticleSystem>();
    if (systems.empty()) return;
    std::shared_ptr<const Mesh> sprite =
        MeshLibrary::Of(scene.context()).Get("primitive:disc", nullptr);
    if (!sprite) return;
    // Billboards face the camera: they share its rotation.
    glm::mat4 facing = cameraWorld;
    // Drops the camera's translation and keeps its rotation. Otherwise each disc would be shifted
    // by the camera's position as well as its own.
    facing[3] = glm::vec4(0, 0, 0, 1);
    for (ParticleSystem* system : systems) {
        if (!system->isActiveAndEnabled()) continue;
        for (const ParticleSystem::Particle& particle : system->particles()) {
            // Share of the lifetime used up, which fades the alpha: age 1.5 of 2 seconds gives
            // 0.75 and leaves a quarter of the alpha. A lifetime of zero counts as fully used,
            // which avoids the division and makes the particle transparent.
            float life = system->startLifetime > 0 ? particle.age / system->startLifetime : 1;
            Color color = system->startColor;
            color.a *= std::max(0.0f, 1 - life);
            // Read from right to left: the disc is scaled at its own origin, turned to the camera,
            // then moved to the particle.
            glm::mat4 model = glm::translate(glm::mat4(1), particle.position) * facing *
                              glm::scale(glm::mat4(1), glm::vec3(system->startSize));
            // The two flags make the disc cast no shadow and show its colour unlit.
            view.items.push_back({sprite, model, color, false, eye.Depth(particle.position), true});
        }
    }
}

// A camera-facing strip through points, drawn in its colour; nothing when it has no length.
void AddRibbon(const std::vector<glm::vec3>& points, const std::function<float(float)>& width,
               Color color, const Eye& eye, SceneView& view) {
    // The strip is built afresh for this eye position, so it cannot be reused once the camera
    // moves. Its vertices are already in world space, hence the identity model matrix below.
    auto ribbon = std::make_shared<Mesh>(MakeRibbon(points, width, eye.position));
    if (ribbon->indices.empty()) return;
    // One depth stands for the whole strip, taken at the centre of its bounds. It must be read
    // before the mesh is moved into the item.
    glm::vec3 middle = (ribbon->boundsMin() + ribbon->boundsMax()) * 0.5f;
    view.items.push_back({std::move(ribbon), glm::mat4(1), color, false, eye.Depth(middle), true});
}

void AddLinesAndTrails(Scene& scene, const Camera& camera, const Eye& eye, SceneView& view) {
    for (LineRenderer* line : scene.FindObjectsOfType<LineRenderer>()) {
        if (!line->isActiveAndEnabled() || !camera.SeesLayer(line->gameObject().layer)) continue;
        float start = line->startWidth;
        float end = line->endWidth;
        // The width runs linearly between both ends: from 0.2 to 0.6, a share of 0.5 gives 0.4.
        AddRibbon(
            line->WorldPositions(), [=](float share) { return start + (end - start) * share; },
            line->color, eye, view);
    }
    for (TrailRenderer* trail : scene.FindObjectsOfType<TrailRenderer>()) {
        if (!trail->isActiveAndEnabled() || !camera.SeesLayer(trail->gameObject().layer)) continue;
        std::vector<glm::vec3> points;
        for (const TrailRenderer::Point& point : trail->points()) points.push_back(point.position);
        // The trail thins towards its oldest point.
        float width = trail->width;
        AddRibbon(
            points, [=](float share) { return width * share; }, trail->color, eye, view);
    }
}

// One item per sub-mesh that has a material (a mesh without materials draws once, uncoloured):
// a large merged mesh costs one draw call per material it holds, a small one joins the stream.
void AddMeshParts(const MeshRenderer& renderer, const Eye& eye, SceneView& view) {
    const std::shared_ptr<const Mesh>& mesh = renderer.loadedMesh();
    // Sub-meshes and materials pair up by index, and the shorter list decides: three sub-meshes
    // with two materials draw parts 0 and 1. Without materials only part 0 is drawn.
    const size_t parts = renderer.materials.empty()
                             ? 1
                             : std::min(mesh->subMeshCount(), renderer.materials.size());
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    // All parts get the depth of the object's position, not of their own centres.
    const float depth = eye.Depth(renderer.transform().position());
    for (size_t part = 0; part < parts; ++part) {
        if (mesh->subMesh(part).indexCount == 0) continue;
        const Material* material =
            renderer.materials.empty() ? nullptr : &renderer.materials[part];
        Color color = material ? material->color : Color{};
        // A material marked "_Unlit" shows its colours as they are (a bright window, a screen).
        bool unlit = material && material->GetFloat("_Unlit").value_or(0) > 0.5f;
        view.items.push_back({mesh, model, color, renderer.castShadows, depth, unlit, part});
    }
}

void AddFilters(const Scene& scene, SceneView& view) {
    for (const CameraFilter* filter : CameraFilter::Showing(scene))
        view.settings.filters.push_back({filter->effect, filter->intensity, filter->tint});
}

}  // namespace

// Without a main camera the result keeps its defaults: no items and hasCamera false. Callers
// should check that flag before they use the matrices.
SceneView CollectSceneView(Scene& scene) {
    SceneView view;
    Camera* camera = Camera::Main(scene);
    if (!camera) return view;
    view.hasCamera = true;
    view.settings.view = camera->ViewMatrix();
    view.settings.projection = camera->ProjectionMatrix();
    view.settings.sky = camera->backgroundColor;
    view.settings.ambient = SceneAmbient(scene);
    view.settings.time = scene.context().time.unscaledTime();
    Eye eye{camera->transform().position(), camera->transform().forward()};
    // Only the first enabled directional light counts. If there is none, the direction, colour and
    // shadow flag keep the defaults of FrameSettings.
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled() || light->type != LightType::Directional) continue;
        view.settings.lightDirection = light->transform().forward();
        // Intensity is folded into the colour, so channels may exceed 1: red 0.8 at intensity 2
        // becomes 1.6.
        view.settings.lightColor = {light->color.r * light->intensity,
                                    light->color.g * light->intensity,
                                    light->color.b * light->intensity, 1};
        // Shadows need both the light's wish and a device that supports them.
        view.settings.shadows = light->shadows && DeviceInfo::Of(scene.context().services).shadows;
        break;
    }
    for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->sharedMesh()) continue;
        if (!camera->SeesLayer(renderer->gameObject().layer)) continue;
        AddMeshParts(*renderer, eye, view);
    }
    AddParticles(scene, camera->transform().localToWorldMatrix(), eye, view);
    AddLinesAndTrails(scene, *camera, eye, view);
    AddFilters(scene, view);
    return view;
}

}  // namespace engine
