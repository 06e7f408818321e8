/*
 * Switches a picture and a talk bubble on independently of each other. Awake hides both and caches
 * the renderer that ChangeEmotion needs, so an emotion set before Awake is ignored.
 */
#include "game/people/Emoticon.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/people/PersonProps.h"

#include <algorithm>

namespace game {

void Emoticon::Awake() {
    ShowProp(TalkBubble, false);
    renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* picture = renderer_.Get()) picture->SetEnabled(false);
}

void Emoticon::ChangeEmotion(std::string emoticonName) {
    engine::MeshRenderer* picture = renderer_.Get();
    if (!picture) return;
    picture->SetEnabled(true);
    // Clearing first leaves at most one material. Names must match exactly: with "Happy" and
    // "Sad", asking for "sad" leaves the list empty, and among duplicates the first wins.
    picture->materials.clear();
    auto match = std::ranges::find(Materials, emoticonName, &engine::Material::name);
    if (match != Materials.end()) picture->materials.push_back(*match);
}

void Emoticon::ChangeTalkText(std::string text) {
    // An empty text still shows the bubble.
    ShowProp(TalkBubble, true);
    for (const auto& label : TalkTexts)
        if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void Emoticon::Describe(engine::TypeBuilder& b) {
    b.Field("TalkBubble", &Emoticon::TalkBubble)
        .Field("TalkTexts", &Emoticon::TalkTexts)
        .Field("Materials", &Emoticon::Materials)
        .Operation("ChangeEmotion", &Emoticon::ChangeEmotion)
        .Operation("ChangeTalkText", &Emoticon::ChangeTalkText);
}

}  // namespace game
