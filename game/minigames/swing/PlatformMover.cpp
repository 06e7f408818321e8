/*
 * Picks a platform's resting spot and width at random, slides it there from startPosition, and
 * scrolls it left while SwingRound's platformGlobalShift is set, until it is far enough left to be
 * destroyed. Start turns the slide on by resetting slide_; otherwise that stays at 1 and Update
 * only scrolls and removes.
 */
#include "game/minigames/swing/PlatformMover.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/swing/SwingEasing.h"
#include "game/minigames/swing/SwingRound.h"

namespace game {
namespace {
constexpr float kSlideRate = 3;
constexpr float kRemovedBelowX = -7.5f;

void SetTiling(engine::GameObject* part, float x, float y) {
    auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || renderer->materials.empty()) return;
    renderer->materials[0].floats["tilingX"] = x;
    renderer->materials[0].floats["tilingY"] = y;
}
}  // namespace

void PlatformMover::Start() {
    engine::Random& random = context().random;
    // Each platform created moves the range 0.05 further right: after 10 of them x falls between
    // 0.75 and 3.0.
    targetPosition = {random.Range(0.25f, 2.5f) + SwingRound::Get().platformCreated * 0.05f,
                      random.Range(-5.0f, -4.5f)};
    widthModifier = random.Range(1, 4);
    if (gameObject().CompareTag("platform-gem") && itemInside.Get() && widthModifier > 1) {
        engine::Transform& gem = itemInside->transform();
        glm::vec3 scale = gem.localScale();
        // Offsets the x stretch that the same modifier gives a platform sliding in: at modifier 2
        // the gem's x scale is halved.
        scale.x /= static_cast<float>(widthModifier);
        gem.SetLocalScale(scale);
    }
    if (!canGoToPosition) return;
    const float width = static_cast<float>(widthModifier);
    SetTiling(childHead.Get(), width, 1);
    SetTiling(childBody.Get(), width, 12);
    targetWidth *= width;
    glm::vec3 scale = transform().localScale();
    transform().SetLocalScale({targetWidth, scale.y, scale.z});
    slide_ = 0;
    transform().SetLocalPosition({startPosition, transform().localPosition().y, targetPosition.y});
}

void PlatformMover::Update() {
    if (slide_ < 1) {
        slide_ += time().deltaTime() * kSlideRate;
        glm::vec3 position = transform().localPosition();
        position.x = EaseBetween(startPosition, targetPosition.x, slide_);
        position.z = targetPosition.y;
        transform().SetLocalPosition(position);
    }
    // The slide sets x outright, so a scroll step taken while it runs is overwritten in the next
    // frame; scrolling adds up only once slide_ has reached 1.
    if (SwingRound::Get().platformGlobalShift) {
        glm::vec3 position = transform().localPosition();
        position.x -= speed * time().deltaTime();
        transform().SetLocalPosition(position);
    }
    if (transform().localPosition().x < kRemovedBelowX) scene().Destroy(gameObject());
}

}  // namespace game
