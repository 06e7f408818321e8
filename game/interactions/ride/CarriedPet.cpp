/*
 * Takes the pet from its own physics to a seat and back, with carrying_ deciding which calls have
 * an effect. Find must have located the pet before Mount; after that the owner calls Follow each
 * frame, and SetDown or SetDownAtStart ends the ride.
 */
#include "game/interactions/ride/CarriedPet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/ride/SafePutBack.h"

namespace game {
namespace {

constexpr std::string_view kShadow = "ShadowFollow";

}  // namespace

void CarriedPet::Find(engine::Scene& scene) {
    // A handle that still yields an object is kept, so repeated calls search again just for what
    // is missing.
    if (!pet_.Get()) pet_ = scene.Find(InteractionSteps::kPetRoot);
    if (!shadow_.Get()) shadow_ = scene.Find(kShadow);
}

void CarriedPet::Mount(engine::Transform& seat) {
    engine::GameObject* pet = pet_.Get();
    if (!pet) return;
    if (!carrying_) {
        startPoint_ = pet->transform().position();
        startRotation_ = pet->transform().rotation();
    }
    carrying_ = true;
    seat_ = &seat;
    // Detached first, so that a former parent's movement cannot shift the pet between two Follow
    // calls.
    pet->transform().SetParent(nullptr);
    Follow();
    // Keeps gravity and collisions from pushing the pet off the seat between frames.
    SetKinematic(true);
    if (engine::GameObject* shadow = shadow_.Get()) shadow->SetActive(false);
}

void CarriedPet::Follow() {
    engine::GameObject* pet = pet_.Get();
    engine::Transform* seat = seat_.Get();
    if (!carrying_ || !pet || !seat) return;
    pet->transform().SetPositionAndRotation(seat->position(), seat->rotation());
}

void CarriedPet::SetDown(glm::vec3 wanted) {
    engine::GameObject* pet = pet_.Get();
    if (!carrying_ || !pet) return;
    // With the flag cleared, a second SetDown returns early and does not move the pet again.
    carrying_ = false;
    seat_ = nullptr;
    pet->transform().SetParent(nullptr);
    // Placed while still kinematic, so physics takes over only once the pet is at the safe point.
    pet->transform().SetPosition(SafePutBack::PointNear(pet->scene(), *pet, wanted));
    SetKinematic(false);
    // While carried, the physics gives the kinematic body the seat's speed and turn; the pet is
    // set down at rest, or it would go on sliding and turning as the seat did.
    if (auto* body = pet->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(glm::vec3(0));
        body->SetAngularVelocity(glm::vec3(0));
    }
    if (engine::GameObject* shadow = shadow_.Get()) shadow->SetActive(true);
}

void CarriedPet::SetDownAtStart() {
    engine::GameObject* pet = pet_.Get();
    if (!carrying_ || !pet) return;
    // SetDown changes the position but not the rotation, so without this the pet would keep the
    // seat's.
    pet->transform().SetRotation(startRotation_);
    SetDown(startPoint_);
}

void CarriedPet::SetKinematic(bool kinematic) {
    if (engine::GameObject* pet = pet_.Get())
        if (auto* body = pet->GetComponent<engine::Rigidbody>()) body->IsKinematic = kinematic;
}

}  // namespace game
