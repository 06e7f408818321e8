/*
 * Writes NewText into both labels and hands over in the same call; a label that is not set is
 * skipped, so either one can be used alone.
 */
#include "game/interactions/ChangeTextInteraction.h"

#include "engine/ui/Text.h"

namespace game {

void ChangeTextInteraction::HandleInteraction() {
    // Both handles have the same type, which lets one loop treat the screen label and the world
    // label alike.
    for (const auto& label : {TextToChange, TextMeshText})
        if (engine::Text* text = label.Get()) text->SetText(NewText);
    HandleFollowOnInteraction();
}

void ChangeTextInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("TextToChange", &ChangeTextInteraction::TextToChange)
        .Field("TextMeshText", &ChangeTextInteraction::TextMeshText)
        .Field("NewText", &ChangeTextInteraction::NewText);
}

}  // namespace game
