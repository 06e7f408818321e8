/*
 * Finds an object by name, then its Text component, and moves the string into it; if either is
 * missing, nothing changes and the result is false.
 */
#include "game/multiplayer/SceneLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace game {

bool SceneLabel::Set(const engine::Scene& scene, std::string_view name, std::string text) {
    engine::GameObject* object = scene.Find(name);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!label) return false;
    label->SetText(std::move(text));
    return true;
}

}  // namespace game
