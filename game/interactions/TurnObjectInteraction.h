#pragma once

#include "game/interactions/Interaction.h"

#include <glm/glm.hpp>

namespace game {

/// Turns an item (a door, a lid, a television) about one of its own axes by an angle, a further
/// turn on every start, and hands over a while later.
class TurnObjectInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "TurnObjectInteraction";
    /// The item turned.
    engine::Handle<engine::GameObject> OpenItem;
    /// Seconds from the start to the hand-over.
    float FollowOnWaitTime = 3;
    /// Seconds of the turn.
    float OpenDoorSpeed = 2;
    /// Degrees of the turn.
    float OpenDoorAngle = 60;
    /// The item's own axis turned about (only its direction counts).
    glm::vec3 OpenDoorFromPoint{0, 10, 0};
    /// Whether the object is untagged after a start.
    bool RemoveInteraction = false;

    /// Starts a turn.
    void HandleInteraction() override;
    /// Hands over.
    void FollowOnAfterWait();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
