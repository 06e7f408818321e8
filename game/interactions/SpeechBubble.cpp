/*
 * Finds, fills and hides a text label; it keeps no state of its own, so callers pass the label in
 * each time.
 */
#include "game/interactions/SpeechBubble.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace game {

engine::Text* SpeechBubble::Find(const engine::Scene& scene) {
    engine::GameObject* object = scene.Find(kLabelName);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

void SpeechBubble::Show(engine::Text* label, const std::string& message) {
    // An empty message does not clear the label: earlier text stays visible.
    if (!label || message.empty()) return;
    label->SetEnabled(true);
    label->text = message;
}

void SpeechBubble::Hide(engine::Text* label) {
    if (label) label->SetEnabled(false);
}

}  // namespace game
