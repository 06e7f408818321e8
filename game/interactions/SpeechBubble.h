#pragma once

#include <string>
#include <string_view>

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

/// The one speech bubble label "GameTalkText" that speaking interactions share: the last
/// message shown wins, and any hide hides whatever is shown.
struct SpeechBubble {
    /// Name of the label's scene object.
    static constexpr std::string_view kLabelName = "GameTalkText";

    /// The label of a scene, or nullptr when it has none.
    static engine::Text* Find(const engine::Scene& scene);
    /// Shows a message in a label; nothing without a label or with an empty message.
    static void Show(engine::Text* label, const std::string& message);
    /// Hides a label, if any.
    static void Hide(engine::Text* label);
};

}  // namespace game
