#pragma once

#include "engine/routine/Routine.h"
#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Tips a row of dominoes one after another while the pet's controls are hidden, then gives the
/// controls back, hands over and retires. A missing domino is a gap: the row stops there.
class DominoObjectInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "DominoObjectInteraction";
    /// The dominoes, in falling order.
    std::vector<engine::Handle<engine::GameObject>> DominoObjects;
    /// Seconds each domino takes to tip.
    float TimePerFall = 0.5f;
    /// Degrees each domino tips.
    float Angle = 25;
    /// The on-screen joystick, hidden meanwhile.
    engine::Handle<engine::GameObject> JoyStick;
    /// The jump button, hidden meanwhile.
    engine::Handle<engine::GameObject> JumpButton;

    /// Starts the row falling.
    void HandleInteraction() override;
    /// Gives the controls back, hands over and removes the interaction.
    void Complete();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine Fall();
    void SetControls(bool shown);
};

}  // namespace game
