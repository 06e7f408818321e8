/*
 * Runs a two-phase wash, soaping and then rinsing, with one flag that picks which of the two
 * Update calls. Touches cast rays at the bubbles, and a bubble's state is simply whether its
 * renderer is on. A timer counts the shown bubbles twice a second, and the share from that count
 * decides when a phase ends. After the rinse a delayed restart goes through Init back to soaping.
 */
#include "game/playtime/CatShower.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/SetActive.h"
#include "game/playtime/CatRandomBehavior.h"
#include "game/playtime/PlayTimeWallet.h"
#include "game/playtime/TouchRay.h"

namespace game {
namespace {

// Above this share of bubbles the soaping is done; below the second the rinse is.
constexpr float kSoapedShare = 0.8f;
constexpr float kRinsedShare = 0.1f;

// Only the renderer is switched to hide a bubble. Its object is left active, so the finger's ray
// can still find a hidden bubble and soap it.
engine::Renderer* BubbleRenderer(const engine::GameObject& bubble) {
    return bubble.GetComponent<engine::Renderer>();
}

bool Shown(const engine::GameObject& bubble) {
    const engine::Renderer* renderer = BubbleRenderer(bubble);
    return renderer && renderer->enabled();
}

// How far in front of the camera the soap and the shower head float under the finger.
constexpr float kToolDistance = 0.9f;

void PlaceAt(const engine::Scene& scene, const engine::Handle<engine::GameObject>& object,
             glm::vec2 screenPoint) {
    engine::GameObject* found = object.Get();
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (found && camera)
        found->transform().SetPosition(camera->ScreenPointToRay(screenPoint).GetPoint(kToolDistance));
}

}  // namespace

void CatShower::Start() {
    // The repeating count is set up here and not in Init, which runs again for each new wash.
    InvokeRepeating("CountBubbles", 0.5f, 0.5f);
    Init();
}

void CatShower::Init() {
    ShowAllBubbles(false);
    if (engine::HeadLookAt* ik = lookAtIK.Get()) {
        ik->SetTarget(HeadLookAtPoint.Get());
        ik->SetEnabled(true);
    }
    showingSoap_ = true;
    Invoke("StopWanderingCat", 1);
}

void CatShower::StopWanderingCat() {
    if (CatRandomBehavior* wander = CatRandomBehavior::Instance(scene())) {
        wander->StopMoving();
        // StopMoving alone leaves an idle play under way, and its end would send the cat walking
        // again in the middle of the wash.
        wander->StopAllRoutines();
    }
    if (engine::HeadLookAt* ik = lookAtIK.Get()) ik->SetTarget(HeadLookAtPoint.Get());
}

void CatShower::CountBubbles() {
    numBubblesShown_ = 0;
    for (const auto& bubble : Bubbles)
        if (bubble && Shown(*bubble)) ++numBubblesShown_;
}

// Uses the last count, which can be up to half a second old. Empty handles still count in the
// total. With 20 bubbles, 17 shown give 0.85 and end the soaping while 16 do not; the rinse ends
// at 1 (0.05) but not at 2. An empty list gives 0 and avoids the division.
float CatShower::ShareShown() const {
    return Bubbles.empty() ? 0.0f
                           : static_cast<float>(numBubblesShown_) / static_cast<float>(Bubbles.size());
}

void CatShower::ShowAllBubbles(bool shown) {
    for (const auto& bubble : Bubbles)
        if (engine::Renderer* renderer = bubble ? BubbleRenderer(*bubble) : nullptr)
            renderer->SetEnabled(shown);
    // The decisions read the count, so a wholesale change is counted at once.
    CountBubbles();
}

engine::GameObject* CatShower::BubbleUnder(glm::vec2 screenPoint) const {
    const auto hit = TouchRay(scene(), screenPoint, LayerMask);
    if (!hit || !hit->collider) return nullptr;
    engine::GameObject& object = hit->collider->gameObject();
    // Whatever else lies on the same layers is ignored; the hit object has to be one of the listed
    // bubbles.
    for (const auto& bubble : Bubbles)
        if (bubble.Get() == &object) return &object;
    return nullptr;
}

void CatShower::Pop(engine::GameObject& bubble, bool show) {
    engine::Renderer* renderer = BubbleRenderer(bubble);
    if (!renderer) return;
    // Coins and sound come only with a change of state, so a finger resting on a bubble does not
    // pay again each frame.
    if (renderer->enabled() != show) {
        PayPlayTimeCoins(scene(), CoinsReward);
        if (auto* audio = gameObject().GetComponent<engine::AudioSource>())
            audio->PlayOneShot(PopSound);
    }
    renderer->SetEnabled(show);
}

void CatShower::Update() {
    if (showingSoap_)
        Soaping();
    else
        Rinsing();
}

void CatShower::Soaping() {
    SetActive(Soap, true);
    SetActive(Showerhead, false);
    const auto& touches = context().input.touches();
    for (const engine::Touch& touch : touches) {
        // The single tool follows the first finger, while each finger works the bubble under its
        // own position.
        PlaceAt(scene(), Soap, touches.front().position);
        if (engine::GameObject* bubble = BubbleUnder(touch.position)) Pop(*bubble, true);
        if (ShareShown() > kSoapedShare) {
            showingSoap_ = false;
            // Fills in the bubbles the finger missed without going through Pop, so they pay
            // nothing now but do pay when rinsed. With 17 of 20 soaped, 3 are filled in this way.
            ShowAllBubbles(true);
        }
    }
}

void CatShower::Rinsing() {
    const auto& touches = context().input.touches();
    for (const engine::Touch& touch : touches) {
        PlaceAt(scene(), Showerhead, touches.front().position);
        if (engine::GameObject* bubble = BubbleUnder(touch.position)) Pop(*bubble, false);
        if (ShareShown() < kRinsedShare) {
            SetActive(CleanText, true);
            SetActive(Soap, false);
            SetActive(Showerhead, false);
            ShowAllBubbles(false);
            // Touches go on during the two-second pause and reach this branch again; the check
            // keeps one restart pending instead of one per touch.
            if (!IsInvoking("RestartLevel")) Invoke("RestartLevel", 2);
        } else {
            SetActive(Soap, false);
            SetActive(Showerhead, true);
        }
    }
}

void CatShower::RestartLevel() {
    CancelInvoke("RestartLevel");
    Init();
    SetActive(CleanText, false);
}

void CatShower::Cleanup() {
    if (engine::HeadLookAt* ik = lookAtIK.Get()) ik->SetEnabled(false);
    ShowAllBubbles(false);
}

void CatShower::Describe(engine::TypeBuilder& b) {
    b.Field("Bubbles", &CatShower::Bubbles)
        .Field("Soap", &CatShower::Soap)
        .Field("Showerhead", &CatShower::Showerhead)
        .Field("CleanText", &CatShower::CleanText)
        .Field("HeadLookAtPoint", &CatShower::HeadLookAtPoint)
        .Field("lookAtIK", &CatShower::lookAtIK)
        .Field("CoinsReward", &CatShower::CoinsReward)
        .Field("PopSound", &CatShower::PopSound)
        .Field("LayerMask", &CatShower::LayerMask)
        .Operation("CountBubbles", &CatShower::CountBubbles)
        .Operation("StopWanderingCat", &CatShower::StopWanderingCat)
        .Operation("RestartLevel", &CatShower::RestartLevel);
}

}  // namespace game
