/*
 * Turns joystick events and calls from the pet's other code into parameters and triggers on one
 * Animator. Start picks that animator, subscribes to the joysticks and schedules the cat's head
 * set-up; from then on moves feed "move_speed" and shift the look-at point sideways. IsJumping is
 * the shared gate: HandleJump has it raised after a delay, OnJoystickMove ignores input while it
 * is up, and StopJump lowers it. The methods that use the animator check the handle first, so a
 * pet without one simply does not animate.
 */
#include "game/pet/JoystickEventAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/motion/HeadLookAt.h"
#include "game/core/Game.h"
#include "game/pet/RigidbodyFPSController.h"

#include <algorithm>

namespace game {

void JoystickEventAnimator::Describe(engine::TypeBuilder& b) {
    // SetupCatIkHeadFollow, MarkJumping and FreezeAnimator are also passed to Invoke as strings
    // below, so keep the spellings in step.
    b.Field("PetAnimator", &JoystickEventAnimator::PetAnimator)
        .Field("IsJumping", &JoystickEventAnimator::IsJumping)
        .Field("catIKLookAtPoint", &JoystickEventAnimator::catIKLookAtPoint)
        .Field("LookAtDistance", &JoystickEventAnimator::LookAtDistance)
        .Field("HeadWeight", &JoystickEventAnimator::HeadWeight)
        .Operation("AnimIdle", &JoystickEventAnimator::AnimIdle)
        .Operation("HandleJump", &JoystickEventAnimator::HandleJump)
        .Operation("StopJump", &JoystickEventAnimator::StopJump)
        .Operation("AnimateDead", &JoystickEventAnimator::AnimateDead)
        .Operation("SetupCatIkHeadFollow", &JoystickEventAnimator::SetupCatIkHeadFollow)
        .Operation("MarkJumping", &JoystickEventAnimator::MarkJumping)
        .Operation("FreezeAnimator", &JoystickEventAnimator::FreezeAnimator);
}

void JoystickEventAnimator::OnEnable() {
    // The joysticks may be built after the pet, so the first subscription waits for the start.
    if (started_) Subscribe();
}

void JoystickEventAnimator::Subscribe() {
    joysticks_.Add(
        *this, engine::JoystickEvent::Move,
        [this](engine::OnScreenJoystick& j, glm::vec2 axis) { OnJoystickMove(j, axis); });
    joysticks_.Add(*this, engine::JoystickEvent::MoveEnd,
                   [this](engine::OnScreenJoystick& j, glm::vec2) { OnJoystickMoveEnd(j); });
}

void JoystickEventAnimator::OnDisable() {
    joysticks_.Clear();
}

void JoystickEventAnimator::Start() {
    started_ = true;
    Subscribe();
    std::vector<engine::Animator*> animators =
        gameObject().GetComponentsInChildren<engine::Animator>();
    for (engine::Animator* animator : animators)
        engine::Log::Info("Pet animator : " + animator->gameObject().name);
    // An animator that is already assigned wins. If none is active and enabled, the handle stays
    // empty.
    if (!PetAnimator) {
        auto live = std::find_if(animators.begin(), animators.end(),
                                 [](engine::Animator* a) { return a->isActiveAndEnabled(); });
        if (live != animators.end()) PetAnimator = *live;
    }
    Invoke("SetupCatIkHeadFollow", 1);
}

void JoystickEventAnimator::SetupCatIkHeadFollow() {
    const bool cat = Game::CurrentPetType() == Game::PetType::Cat;
    engine::Log::Info(std::string("SetupCatIkHeadFollow") + (cat ? "Cat" : "NotCat"));
    // A point that already exists ends the set-up, so a repeated call creates no second point or
    // solver.
    if (!cat || catIKLookAtPoint) return;
    Game* game = Game::Instance();
    // The neck is searched for, and the point is parented, under the same root: the Game object's
    // transform when there is a Game, otherwise the pet's own.
    engine::Transform& root = game ? game->transform() : transform();
    engine::Transform* neck = engine::GameExtensions::FindChildByName(root, kNeckBone);
    engine::GameObject& point = scene().CreateGameObject(std::string(kLookAtPointName), &root);
    point.transform().SetLocalPosition(glm::vec3(0, 0, LookAtDistance));
    // GLM takes w first, so this is the identity rotation.
    point.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Stored before the neck check, so a model without the bone still counts as set up.
    catIKLookAtPoint = &point;
    if (!neck) return;  // a model without the neck bone keeps its head still
    auto& solver = point.AddComponent<engine::HeadLookAt>();
    solver.target = &point.transform();
    solver.head = neck;
    solver.headWeight = HeadWeight;
}

// Moves are taken from any subscribed joystick, with no name check. An axis of (0.5, 1) sets
// "move_speed" to 1 and, at the default distance, puts the look-at point at (0.5, 0, 0.5).
void JoystickEventAnimator::OnJoystickMove(engine::OnScreenJoystick&, glm::vec2 axis) {
    engine::Animator* animator = PetAnimator.Get();
    if (IsJumping || !animator) return;
    animator->SetFloat("move_speed", axis.y);
    SetLookAt(axis.x);
}

void JoystickEventAnimator::OnJoystickMoveEnd(engine::OnScreenJoystick& joystick) {
    // Releasing another joystick must not stop a pet that is still being steered with this one.
    if (joystick.gameObject().name != kMoveJoystick) return;
    AnimIdle();
    SetLookAt(0);
}

void JoystickEventAnimator::SetLookAt(float sideways) {
    // Sideways is used directly as the local x offset, so 0 brings the point back to where set-up
    // placed it.
    if (engine::GameObject* point = catIKLookAtPoint.Get())
        point->transform().SetLocalPosition(glm::vec3(sideways, 0, LookAtDistance));
}

void JoystickEventAnimator::Trigger(std::string_view name) {
    if (engine::Animator* animator = PetAnimator.Get()) animator->SetTrigger(name);
}

void JoystickEventAnimator::AnimIdle() {
    engine::Animator* animator = PetAnimator.Get();
    if (!animator) return;
    animator->SetFloat("move_speed", 0);
    animator->SetTrigger("trigger_idle");
}

void JoystickEventAnimator::HandleJump() {
    engine::Animator* animator = PetAnimator.Get();
    if (!animator) return;
    animator->SetBool("jumping", true);
    // The flag rises 0.1 seconds after the animation starts. A StopJump within that time clears
    // "jumping" but returns before the idle trigger.
    Invoke("MarkJumping", 0.1f);
}

void JoystickEventAnimator::StopJump() {
    engine::Animator* animator = PetAnimator.Get();
    if (!animator) return;
    animator->SetBool("jumping", false);
    // The controller calls this on each grounded physics step; without this check the idle trigger
    // would be set again every time.
    if (!IsJumping) return;
    AnimIdle();
    IsJumping = false;
}

void JoystickEventAnimator::FaceObject(engine::GameObject* object) {
    if (!object) return;
    glm::vec3 target = object->transform().position();
    // Aiming at the pet's own height turns it without tipping it. A pet at height 0 facing an
    // object at (2, 1.5, 3) looks at (2, 0, 3).
    target.y = transform().position().y;
    transform().LookAt(target);
}

void JoystickEventAnimator::Scratch(engine::GameObject* object) {
    // A null object skips the turn, and the animation is still triggered.
    FaceObject(object);
    Trigger("trigger_scratch");
}

void JoystickEventAnimator::EatDrink(engine::GameObject* object) {
    FaceObject(object);
    Trigger("trigger_eat");
}

void JoystickEventAnimator::Sleep(engine::GameObject*) {
    Trigger("trigger_sleep");
}

void JoystickEventAnimator::HitWithPaw(engine::GameObject*) {
    Trigger("trigger_punch");
}

float JoystickEventAnimator::SwitchOnObject(engine::GameObject* object) {
    // The 2 that JumpAt returns is dropped; callers of this method get 1.
    JumpAt(object, 20);
    return 1;
}

float JoystickEventAnimator::JumpAt(engine::GameObject*, float jumpSpeed) {
    // JumpWithSpeed calls HandleJump on its bridge, so no animation is started here. The object is
    // not used, so the pet does not turn, and 2 is returned even without a controller.
    if (auto* controller = gameObject().GetComponent<RigidbodyFPSController>())
        controller->JumpWithSpeed(jumpSpeed);
    return 2;
}

void JoystickEventAnimator::AnimateDead() {
    engine::Animator* animator = PetAnimator.Get();
    if (!animator) return;
    animator->SetBool("dead", true);
    // The animator stays enabled for one second so the "dead" state can play before FreezeAnimator
    // switches it off.
    Invoke("FreezeAnimator", 1);
}

void JoystickEventAnimator::FreezeAnimator() {
    if (engine::Animator* animator = PetAnimator.Get()) animator->SetEnabled(false);
}

}  // namespace game
