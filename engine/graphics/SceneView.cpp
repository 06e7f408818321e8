#include "engine/graphics/SceneView.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

void AddParticles(Scene& scene, const glm::mat4& cameraWorld, SceneView& view) {
    std::vector<ParticleSystem*> systems = scene.FindObjectsOfType<ParticleSystem>();
    if (systems.empty()) return;
    std::shared_ptr<const Mesh> quad =
        MeshLibrary::Of(scene.context()).Get("primitive:quad", nullptr);
    if (!quad) return;
    // Billboards face the camera: they share its rotation.
    glm::mat4 facing = cameraWorld;
    facing[3] = glm::vec4(0, 0, 0, 1);
    glm::vec3 cameraForward = glm::normalize(glm::vec3(cameraWorld[2]));
    glm::vec3 cameraPosition(cameraWorld[3]);
    for (ParticleSystem* system : systems) {
        if (!system->isActiveAndEnabled()) continue;
        for (const ParticleSystem::Particle& particle : system->particles()) {
            float life = system->startLifetime > 0 ? particle.age / system->startLifetime : 1;
            Color color = system->startColor;
            color.a *= std::max(0.0f, 1 - life);
            glm::mat4 model = glm::translate(glm::mat4(1), particle.position) * facing *
                              glm::scale(glm::mat4(1), glm::vec3(system->startSize));
            view.items.push_back({quad.get(), model, color, false,
                                  glm::dot(particle.position - cameraPosition, cameraForward)});
        }
    }
}

}  // namespace

SceneView CollectSceneView(Scene& scene) {
    SceneView view;
    Camera* camera = Camera::Main(scene);
    if (!camera) return view;
    view.hasCamera = true;
    view.settings.view = camera->ViewMatrix();
    view.settings.projection = camera->ProjectionMatrix();
    view.settings.sky = camera->backgroundColor;
    glm::vec3 cameraPosition = camera->transform().position();
    glm::vec3 cameraForward = camera->transform().forward();
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled() || light->type != LightType::Directional) continue;
        view.settings.lightDirection = light->transform().forward();
        view.settings.lightColor = {light->color.r * light->intensity,
                                    light->color.g * light->intensity,
                                    light->color.b * light->intensity, 1};
        view.settings.shadows = light->shadows && DeviceInfo::Of(scene.context().services).shadows;
        break;
    }
    for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->sharedMesh()) continue;
        if (!camera->SeesLayer(renderer->gameObject().layer)) continue;
        glm::vec3 position = renderer->transform().position();
        Color color = renderer->materials.empty() ? Color{} : renderer->materials.front().color;
        view.items.push_back({renderer->sharedMesh(), renderer->transform().localToWorldMatrix(),
                              color, renderer->castShadows,
                              glm::dot(position - cameraPosition, cameraForward)});
    }
    AddParticles(scene, camera->transform().localToWorldMatrix(), view);
    return view;
}

}  // namespace engine
