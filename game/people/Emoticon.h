#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

/// The board that floats over a multiplayer pet: an emoticon picture (one material per emoticon)
/// and a talk bubble.
class Emoticon : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Emoticon";
    /// The talk bubble.
    engine::Handle<engine::GameObject> TalkBubble;
    /// The bubble's labels.
    std::vector<engine::Handle<engine::Text>> TalkTexts;
    /// One material per emoticon, each named after it.
    std::vector<engine::Material> Materials;

    /// Hides the bubble and the picture as soon as the board exists, so that an emoticon or
    /// text that arrives before its first frame (a late joiner's replayed calls) stays shown.
    void Awake() override;
    /// Shows the emoticon of a name; a name no material has shows the board without one.
    void ChangeEmotion(std::string emoticonName);
    /// Shows the bubble with a text.
    void ChangeTalkText(std::string text);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::MeshRenderer> renderer_;
};

}  // namespace game
