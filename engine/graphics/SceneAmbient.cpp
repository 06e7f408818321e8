/*
 * Keeps a scene's ambient strength in its JSON settings; a missing or non-numeric entry reads as
 * the FrameSettings default.
 */
#include "engine/graphics/SceneAmbient.h"

#include "engine/core/Scene.h"
#include "engine/graphics/SceneView.h"

namespace engine {
namespace {

constexpr const char* kAmbientKey = "ambient";

}  // namespace

float SceneAmbient(const Scene& scene) {
    const nlohmann::json& settings = scene.settings();
    if (settings.is_object())
        if (auto found = settings.find(kAmbientKey); found != settings.end() && found->is_number())
            return found->get<float>();
    return FrameSettings{}.ambient;
}

void SetSceneAmbient(Scene& scene, float strength) {
    // Editing a copy of the whole object preserves the other settings; settings that are not an
    // object are replaced.
    nlohmann::json settings = scene.settings().is_object() ? scene.settings() : nlohmann::json::object();
    settings[kAmbientKey] = strength;
    scene.SetSettings(std::move(settings));
}

}  // namespace engine
