/*
 * Turns touches into a dot on the floor and orders for the cat. Each frame Update passes new or
 * moving touches to PointAt, which places the dot and then either starts a pounce or sends the cat
 * after it. The interactingWithLaser_ flag holds back further orders until EndPounce clears it.
 * Box drops run beside this on their own repeating timer until Cleanup cancels it.
 */
#include "game/playtime/CatLaser.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "game/playtime/CatController.h"
#include "game/playtime/CatPlayBox.h"
#include "game/playtime/TouchRay.h"

namespace game {

void CatLaser::Start() {
    if (engine::GameObject* dot = LaserParticle.Get()) dot->SetActive(true);
    // The first box falls after one second, the later ones DropItemSpawnTime apart.
    InvokeRepeating("DropBox", 1, DropItemSpawnTime);
}

void CatLaser::DropBox() {
    if (DropItems.empty() || LaserDropPoints.empty()) return;
    engine::Random& random = context().random;
    // Both picks rely on the integer Range leaving out its upper bound: three items give indexes 0
    // to 2. The check above keeps an empty list from being indexed.
    const std::string& item = DropItems[random.Range(0, static_cast<int>(DropItems.size()))];
    const auto& point = LaserDropPoints[random.Range(0, static_cast<int>(LaserDropPoints.size()))];
    if (point) scene().Instantiate(item, point->transform().position(), point->transform().rotation());
}

void CatLaser::Update() {
    CatController* cat = CatController::Instance(scene());
    const auto& touches = context().input.touches();
    if (touches.empty()) {
        // The flag lets the order home go out once when the last finger lifts, not on each idle
        // frame. It starts false, so a first frame without touches also sends the cat home.
        if (!goingHome_ && cat) cat->GoToStartPos();
        goingHome_ = true;
        return;
    }
    goingHome_ = false;
    for (const engine::Touch& touch : touches) {
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
            PointAt(touch.position);
        } else if (engine::GameObject* dot = LaserParticle.Get()) {
            // Touches in other phases, such as a resting finger, make the dot tremble by up to
            // 0.01 in x and z. No ray is cast and the cat gets no new order.
            glm::vec3 p = dot->transform().position();
            p.x += context().random.Range(-0.01f, 0.01f);
            p.z += context().random.Range(-0.01f, 0.01f);
            dot->transform().SetPosition(p);
        }
    }
}

void CatLaser::PointAt(glm::vec2 screenPoint) {
    const auto hit = TouchRay(scene(), screenPoint, LayerMask);
    engine::GameObject* dot = LaserParticle.Get();
    if (!hit || !dot) return;
    const glm::vec3 laser = hit->point + glm::vec3(0, VerticalOffset, 0);
    dot->transform().SetPosition(laser);
    CatController* cat = CatController::Instance(scene());
    if (!cat) return;
    // The dot's height counts too: with the defaults, a cat at floor level and 1.0 away sideways
    // is about 1.005 from the dot and still chases.
    if (glm::distance(cat->transform().position(), laser) <= StopDistance) {
        if (interactingWithLaser_) return;
        interactingWithLaser_ = true;
        cat->InteractLaser();
        Invoke("EndPounce", 2);
        return;
    }
    // For the two seconds of a pounce the dot may move out of reach without pulling the cat along.
    if (interactingWithLaser_) return;
    cat->LookAtObject(&dot->transform());
    cat->RunToPosition(laser);
}

void CatLaser::EndPounce() { interactingWithLaser_ = false; }

void CatLaser::Cleanup() {
    engine::Log::Info("CatLaser Cleanup");
    CancelInvoke("DropBox");
    for (CatPlayBox* box : scene().FindObjectsOfType<CatPlayBox>()) box->gameObject().SetActive(false);
}

void CatLaser::Describe(engine::TypeBuilder& b) {
    b.Field("LaserParticle", &CatLaser::LaserParticle)
        .Field("VerticalOffset", &CatLaser::VerticalOffset)
        .Field("StopDistance", &CatLaser::StopDistance)
        .Field("LaserDropPoints", &CatLaser::LaserDropPoints)
        .Field("DropItems", &CatLaser::DropItems)
        .Field("DropItemSpawnTime", &CatLaser::DropItemSpawnTime)
        .Field("LayerMask", &CatLaser::LayerMask)
        .Operation("DropBox", &CatLaser::DropBox)
        .Operation("EndPounce", &CatLaser::EndPounce);
}

}  // namespace game
