/*
 * Tips a row of dominoes one at a time from a routine. HandleInteraction only starts Fall, which
 * hides the controls, turns one domino per TimePerFall and then calls Complete, whether the row
 * ran to its end or was cut short. Complete undoes the hiding, so the two belong together.
 */
#include "game/interactions/DominoObjectInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/LocalTurn.h"

namespace game {

void DominoObjectInteraction::HandleInteraction() {
    engine::Log::Info("DominoObjectInteraction HandleInteraction");
    StartRoutine(Fall());
}

void DominoObjectInteraction::SetControls(bool shown) {
    if (engine::GameObject* joystick = JoyStick.Get()) joystick->SetActive(shown);
    if (engine::GameObject* button = JumpButton.Get()) button->SetActive(shown);
}

engine::Routine DominoObjectInteraction::Fall() {
    SetControls(false);
    // The routine is suspended inside this loop at each wait, so DominoObjects must not be resized
    // while the row falls.
    for (const auto& handle : DominoObjects) {
        engine::GameObject* domino = handle.Get();
        // The controls must come back even when the row is broken, or the pet stays frozen.
        if (!domino) {
            engine::Log::Warning("DominoObjectInteraction: a domino is missing, the row stops");
            break;
        }
        engine::Log::Info("rotate");
        LocalTurn::Start(domino->transform(), glm::vec3(-10, 0, 0), Angle, TimePerFall);
        // Four dominoes at 0.5 seconds each give the controls back after about 2 seconds; an empty
        // row gives them back at once.
        co_await engine::WaitForSeconds(TimePerFall);
    }
    Complete();
}

void DominoObjectInteraction::Complete() {
    SetControls(true);
    HandleFollowOnInteraction();
    InteractionSteps::RemoveSelf(*this);
}

void DominoObjectInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("DominoObjects", &DominoObjectInteraction::DominoObjects)
        .Field("TimePerFall", &DominoObjectInteraction::TimePerFall)
        .Field("Angle", &DominoObjectInteraction::Angle)
        .Field("JoyStick", &DominoObjectInteraction::JoyStick)
        .Field("JumpButton", &DominoObjectInteraction::JumpButton)
        .Operation("Complete", &DominoObjectInteraction::Complete);
}

}  // namespace game
