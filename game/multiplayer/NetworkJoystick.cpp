/*
 * Turns joystick and button input into animation on the pet this client owns. Start subscribes
 * each copy to the shared joystick, but the handlers drop out early unless IsLocal holds, and only
 * the local pet is bound to the controls and cameras. Speed and jump flag are set on the Animator,
 * from which NetworkView reads them for the other clients, while triggers go through the view
 * because it has to count them. Jumps are timed in Update by a list of remaining seconds.
 */
#include "game/multiplayer/NetworkJoystick.h"

#include "engine/animation/Animator.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/data/TypeBuilder.h"
#include "game/multiplayer/MultiplayerControls.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/multiplayer/NetSession.h"
#include "game/multiplayer/NetworkView.h"
#include "game/pet/DragMouseOrbit.h"
#include "platform/net/NetClient.h"

#include <algorithm>

namespace game {

void NetworkJoystick::Describe(engine::TypeBuilder& b) {
    b.Field("JumpingParameter", &NetworkJoystick::JumpingParameter)
        .Operation("NetworkJump", &NetworkJoystick::NetworkJump)
        .Operation("HitWithPaw", &NetworkJoystick::HitWithPaw)
        .Operation("ShowUI", &NetworkJoystick::ShowUI)
        .Operation("HideUI", &NetworkJoystick::HideUI);
}

// Without a view the copy is never local. With one, IsMine also holds when there is no session or
// the view has no id yet, so a pet played offline counts as local.
bool NetworkJoystick::IsLocal() const {
    const auto* view = gameObject().GetComponent<NetworkView>();
    return view && view->IsMine();
}

void NetworkJoystick::Start() {
    // Every copy hears the joystick, which is global; the handlers check ownership first.
    joysticks_.Add(*this, engine::JoystickEvent::Move,
                   [this](engine::OnScreenJoystick&, glm::vec2 axis) { OnMove(axis.y); });
    joysticks_.Add(*this, engine::JoystickEvent::MoveEnd,
                   [this](engine::OnScreenJoystick&, glm::vec2) { OnMoveEnd(); });
    // Asked only once, so a spawned pet's view must have its id by now: a view with id 0 counts as
    // owned, and a remote pet would take over the controls.
    if (IsLocal()) BindLocalControls();
}

void NetworkJoystick::OnDisable() {
    // The handlers capture this, so they must go before the global joystick could call into a
    // disabled pet.
    joysticks_.Clear();
}

void NetworkJoystick::BindLocalControls() {
    engine::Transform* pet = &gameObject().transform();
    // Each control is looked up on its own, so a scene that lacks one of them still gets the rest
    // bound.
    if (engine::GameObject* stick = scene().FindByPath("Canvas/Move_Turn_Joystick"))
        if (auto* joystick = stick->GetComponent<engine::OnScreenJoystick>()) {
            joystick->HorizontalTarget = pet;
            joystick->VerticalTarget = pet;
        }
    if (auto* follow = scene().FindObjectOfType<engine::FollowCamera>()) follow->SetTarget(pet);
    if (auto* orbit = scene().FindObjectOfType<DragMouseOrbit>()) orbit->target = pet;
    BindButton("Canvas/JumpButton", "Jump");
    BindButton("Canvas/PunchButton", "Punch");
}

void NetworkJoystick::BindButton(const char* path, const char* operation) {
    // The pet is spawned after the canvas loaded, so the buttons learn their target here.
    if (engine::GameObject* control = scene().FindByPath(path))
        if (auto* button = control->GetComponent<engine::Button>())
            button->onClick = {engine::UiAction{&gameObject(), operation, {}}};
}

engine::Animator* NetworkJoystick::PetAnimator() {
    // While the handle is empty each call searches again, so a model that appears after Start is
    // still found. Callers must expect nullptr.
    if (!animator_) animator_ = engine::Handle<engine::Animator>(
                        gameObject().GetComponentInChildren<engine::Animator>());
    return animator_.Get();
}

void NetworkJoystick::ResetIdle() {
    if (auto* game = gameObject().GetComponent<MultiplayerGame>()) game->ResetIdleTimer();
}

void NetworkJoystick::OnMove(float vertical) {
    if (!IsLocal()) return;
    // Only the vertical axis counts: an axis of (0.3, 0.8) gives a speed of 0.8, or 0 while a jump
    // is shown, so that the walk does not play in the air.
    if (engine::Animator* animator = PetAnimator())
        animator->SetFloat("move_speed", isJumping ? 0.0f : vertical);
    ResetIdle();
}

void NetworkJoystick::OnMoveEnd() {
    if (!IsLocal()) return;
    // The last value from OnMove would otherwise stay in the Animator and keep the pet walking.
    if (engine::Animator* animator = PetAnimator()) animator->SetFloat("move_speed", 0);
    FireTrigger("trigger_idle");
}

void NetworkJoystick::NetworkJump() {
    if (!IsLocal()) return;
    ResetIdle();
    isJumping = true;
    // NetworkView reads the flag under its own JumpingParameter, so both components must name the
    // same one for the jump to show elsewhere.
    if (engine::Animator* animator = PetAnimator()) animator->SetBool(JumpingParameter, true);
    jumpsLeft_.push_back(JumpSeconds);
}

// With jumps at 0 and 0.5 seconds, the first ends at about 0.75 and clears the flag while the
// second still has 0.25 left; that one clears it again at about 1.25.
void NetworkJoystick::Update() {
    if (jumpsLeft_.empty()) return;
    for (float& left : jumpsLeft_) left -= context().time.deltaTime();
    // Each jump keeps its own timing; the first one to end clears the flag.
    const auto ended = std::remove_if(jumpsLeft_.begin(), jumpsLeft_.end(),
                                      [](float left) { return left <= 0; });
    if (ended == jumpsLeft_.end()) return;
    jumpsLeft_.erase(ended, jumpsLeft_.end());
    isJumping = false;
    if (engine::Animator* animator = PetAnimator()) animator->SetBool(JumpingParameter, false);
}

void NetworkJoystick::HitWithPaw() {
    if (!IsLocal()) return;
    ResetIdle();
    FireTrigger("trigger_punch");
}

// The view plays the trigger here at once but counts it for the others only if the name is in its
// SyncTriggers, so a new trigger has to be listed there too.
void NetworkJoystick::FireTrigger(const std::string& name) {
    // Through the view, so that the other players' copies of the pet fire it too.
    if (auto* view = gameObject().GetComponent<NetworkView>())
        view->SetTrigger(name);
    else if (engine::Animator* animator = PetAnimator())
        animator->SetTrigger(name);
}

void NetworkJoystick::ShowUI() {
    auto* net = context().services.Find<NetSession>();
    // The controls are shared by the whole scene, so while connected a remote pet's copy must not
    // switch them; offline any copy may.
    if (IsLocal() || !net || !net->client().IsConnected()) MultiplayerControls::SetVisible(scene(), true);
}

void NetworkJoystick::HideUI() {
    auto* net = context().services.Find<NetSession>();
    if (IsLocal() || !net || !net->client().IsConnected()) MultiplayerControls::SetVisible(scene(), false);
}

}  // namespace game
