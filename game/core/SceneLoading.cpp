/*
 * Finds a scene's loading label and runs an asynchronous load as a routine that refreshes the
 * label once per frame.
 */
#include "game/core/SceneLoading.h"

#include "engine/core/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Text.h"

namespace game {

engine::Text* SceneLoading::FindLabel(engine::Scene& scene) {
    // A matching object without a Text is passed over and the search goes on.
    for (const auto& object : scene.AllObjects())
        if (object->name == "LoadingLabel" && !object->IsBeingDestroyed())
            if (auto* text = object->GetComponent<engine::Text>()) return text;
    return nullptr;
}

engine::Routine SceneLoading::LoadWithLabel(engine::SceneManager& scenes, std::string sceneName,
                                            engine::Handle<engine::Text> label) {
    std::shared_ptr<engine::AsyncSceneLoad> load = scenes.LoadSceneAsync(sceneName);
    while (!load->isDone()) {
        // Resolved again each frame, since the label may be destroyed while the routine waits; the
        // load carries on without it.
        if (engine::Text* text = label.Get()) {
            text->gameObject().SetActive(true);
            // The cast truncates, so a progress of 0.459 shows 45%.
            text->SetText(fmt::format("Loading {}%", static_cast<int>(load->progress() * 100.0f)));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
