#pragma once

#include "game/interactions/Interaction.h"

#include <glm/glm.hpp>

#include <vector>

namespace game {

/// Pushes its object over (a chair, a television), shows objects a little later, may freeze the
/// object where it lies, and retires after 20 seconds.
class PushInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "PushInteraction";
    /// Objects shown after the push.
    std::vector<engine::Handle<engine::GameObject>> EnableObjectAfterPush;
    /// Seconds before they are shown.
    float EnableDelay = 0;
    /// Seconds before the object is frozen where it is (0: never).
    float FreezeAfterSeconds = 0;
    /// The push, a force in the object's own frame.
    glm::vec3 PushDirection{0};

    /// Pushes the object and hands over.
    void HandleInteraction() override;
    /// Shows the objects.
    void EnableObjects();
    /// Freezes the object's movement and turning.
    void FreezePositionRotation();
    /// Ends the sound and removes the interaction.
    void DestoryInteraction();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
