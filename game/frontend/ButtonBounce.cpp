/*
 * Plays the button's bounce by setting a trigger on its Animator, if it has one.
 */
#include "game/frontend/ButtonBounce.h"

#include "engine/animation/Animator.h"

namespace game {

void ButtonBounce::PressButton() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(PressedTrigger);
}

}  // namespace game
