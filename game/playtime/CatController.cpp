/*
 * Drives the cat through its navigation agent and keeps the animator's pace parameter in step with
 * it. Toys call RunToPosition, StopMoving or InteractLaser from outside, while Update acts only
 * near home, where it halts the cat and turns it to the camera. Home is the position stored in
 * Awake, so that has to run before GoToStartPos or Init is of use. The agent, animator and head
 * solver may each be absent, and the calls then skip that part.
 */
#include "game/playtime/CatController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AsciiText.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/playtime/CatAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {
const std::vector<engine::RecordMember<CatTexture>>& CatTexture::Members() {
    static const std::vector<engine::RecordMember<CatTexture>> members = {
        engine::Member("Name", &CatTexture::Name),
        engine::Member("TextureName", &CatTexture::TextureName),
        engine::Member("Texture2Name", &CatTexture::Texture2Name),
    };
    return members;
}

CatController* CatController::Instance(const engine::Scene& scene) {
    return scene.FindObjectOfType<CatController>(true);
}

void CatController::Awake() {
    // Home is where the cat stands as the scene opens, even though the controller is first
    // enabled later, when a toy sends the cat about.
    startPos_ = transform().position();
    EnableIK();
    WearFur();
}

void CatController::WearFur() {
    engine::MeshRenderer* body = CatMeshRenderer.Get();
    if (!body) return;
    const std::string petName = AsciiText::Lower(SettingsStore::Get(SettingsKeys::PetName));
    for (const CatTexture& fur : CatTextures) {
        // The search goes on after a match, so with two entries for one name the later one wins.
        // With no match the body keeps the materials it has.
        if (AsciiText::Lower(fur.Name) != petName) continue;
        body->materials = {fur.TextureName};
        if (!fur.Texture2Name.name.empty()) body->materials.push_back(fur.Texture2Name);
    }
}

void CatController::Update() {
    if (glm::distance(transform().position(), startPos_) > StopDistance) return;
    // The IsMoving check keeps StopMoving from firing the idle trigger again on each frame spent
    // at home.
    if (IsMoving()) StopMoving();
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return;
    glm::vec3 toCamera = camera->transform().position() - transform().position();
    // Dropping the height makes the cat turn about the vertical axis only, without tilting up at
    // the camera.
    toCamera.y = 0;
    // A camera straight above leaves almost no horizontal direction, and normalizing that would
    // give an invalid rotation.
    if (glm::length(toCamera) < 1e-4f) return;
    const glm::quat goal = glm::quatLookAtLH(glm::normalize(toCamera), glm::vec3(0, 1, 0));
    // A share of the remaining turn, not a fixed angle: at 0.02 seconds and a speed of 10 it is
    // 0.2. Frames longer than 0.1 seconds are capped at 1, so the turn ends on the goal instead of
    // passing it.
    const float fraction = std::clamp(context().time.deltaTime() * rotationSpeed, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), goal, fraction));
}

bool CatController::IsMoving() const {
    const engine::NavMeshAgent* agent = navMeshAgent();
    // An agent that has come within its own StoppingDistance counts as arrived, even though nobody
    // has stopped it.
    return agent && agent->enabled() && !agent->isStopped() && agent->hasPath() &&
           agent->remainingDistance() > agent->StoppingDistance;
}

void CatController::RunToPosition(glm::vec3 runPosition) {
    if (engine::NavMeshAgent* agent = navMeshAgent(); agent && agent->enabled()) {
        // StopMoving leaves the agent stopped, so that is lifted before the new destination is
        // given.
        agent->SetStopped(false);
        agent->SetDestination(runPosition);
    }
    if (engine::Animator* anim = animator()) anim->SetFloat(CatAnimation::kWalkRunSpeed, 1);
}

void CatController::StopMoving() {
    if (engine::NavMeshAgent* agent = navMeshAgent(); agent && agent->enabled())
        agent->SetStopped(true);
    if (engine::Animator* anim = animator()) {
        anim->SetFloat(CatAnimation::kWalkRunSpeed, 0);
        anim->SetTrigger(CatAnimation::kIdleTrigger);
    }
}

void CatController::StopRunning(bool goToStart) {
    // A cat that already stands still is not sent home, even with goToStart set.
    if (!IsMoving()) return;
    StopMoving();
    if (goToStart) Invoke("GoToStartPos", 1);
}

void CatController::GoToStartPos() { RunToPosition(startPos_); }

void CatController::Init() {
    EnableIK();
    GoToStartPos();
}

void CatController::EnableIK() {
    if (engine::HeadLookAt* ik = lookAtIK()) ik->SetEnabled(true);
}

void CatController::LookAtObject(engine::Transform* lookAt) {
    if (engine::HeadLookAt* ik = lookAtIK()) ik->SetTarget(lookAt);
}

void CatController::InteractLaser() {
    // The agent is halted first, so the cat pounces on the spot instead of being carried on along
    // its path.
    StopMoving();
    if (engine::Animator* anim = animator()) anim->SetTrigger(CatAnimation::kPunchTrigger);
}

void CatController::ToggleNavMesh(bool toggle) {
    // While the agent is disabled, RunToPosition and StopMoving leave it alone and IsMoving
    // returns false.
    if (engine::NavMeshAgent* agent = navMeshAgent()) agent->SetEnabled(toggle);
}

engine::NavMeshAgent* CatController::navMeshAgent() const {
    // Looked up on each call and not cached. The agent must sit on this very object, while the
    // animator and head solver may be on a child, even an inactive one.
    return gameObject().GetComponent<engine::NavMeshAgent>();
}

engine::Animator* CatController::animator() const {
    return gameObject().GetComponentInChildren<engine::Animator>(true);
}

engine::HeadLookAt* CatController::lookAtIK() const {
    return gameObject().GetComponentInChildren<engine::HeadLookAt>(true);
}

void CatController::Describe(engine::TypeBuilder& b) {
    b.Field("CatTextures", &CatController::CatTextures)
        .Field("StopDistance", &CatController::StopDistance)
        .Field("rotationSpeed", &CatController::rotationSpeed)
        .Field("CatMeshRenderer", &CatController::CatMeshRenderer)
        .Operation("GoToStartPos", &CatController::GoToStartPos)
        .Operation("StopMoving", &CatController::StopMoving)
        .Operation("Init", &CatController::Init);
}

}  // namespace game
