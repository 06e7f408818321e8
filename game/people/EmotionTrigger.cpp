/*
 * Passes one provocation on to the EmotionHandler of each listed person, walking the list from the
 * front up to the first empty slot.
 */
#include "game/people/EmotionTrigger.h"

#include "engine/core/Log.h"
#include "game/people/EmotionHandler.h"

namespace game {

void EmotionTrigger::Emote() {
    engine::Log::Info("EmotionTrigger Emote");
    for (const auto& slot : CharactersToEmote) {
        engine::GameObject* person = slot.Get();
        if (!person) return;
        if (auto* handler = person->GetComponent<EmotionHandler>()) handler->Emote();
    }
}

// An empty list gets one slot first, since front() on an empty vector is undefined; in a filled
// list the first person is replaced and the others stay.
void EmotionTrigger::SetFirstCharacter(engine::GameObject& person) {
    if (CharactersToEmote.empty()) CharactersToEmote.emplace_back();
    CharactersToEmote.front() = &person;
}

void EmotionTrigger::Describe(engine::TypeBuilder& b) {
    b.Field("CharactersToEmote", &EmotionTrigger::CharactersToEmote)
        .Operation("Emote", &EmotionTrigger::Emote);
}

}  // namespace game
