#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Text;
}

namespace game {

/// Someone says something in the shared speech bubble for a while; when it hides the follow-on
/// starts. A later message replaces this one, and this one's hide hides it too.
class SpeechInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "SpeechInteraction";
    /// The message (empty: none shown).
    std::string MessageText;
    /// Seconds the message shows.
    float MessageTime = 5;
    /// Whether the interaction removes itself when the bubble hides.
    bool DestroyAfter = false;

    /// Shows the message.
    void HandleInteraction() override;
    /// Hides the bubble and starts the follow-on.
    void HideBubble();
    /// Starts the follow-on; the sparkle indicator stays.
    void HandleFollowOnInteraction();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::Text> bubble_;
};

}  // namespace game
