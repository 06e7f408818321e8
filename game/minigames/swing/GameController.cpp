/*
 * Drives one round through the shared SwingRound state. Awake resets that state and loads the
 * saved best score and gems, then Update refreshes the labels until the gameover flag is set. From
 * then on it hides the score label and starts the routine that slides the game-over screen in.
 * Platforms are made on request through ClonePlatform, with a pause between them.
 */
#include "game/minigames/swing/GameController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "game/minigames/swing/PlatformMover.h"
#include "game/minigames/swing/SwingEasing.h"
#include "game/minigames/swing/SwingRound.h"
#include "game/minigames/swing/SwingScores.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace game {
namespace {
constexpr float kGemPlatformShare = 0.25f;
}

void GameController::Describe(engine::TypeBuilder& b) {
    b.Field("scoreText", &GameController::scoreText)
        .Field("gemText", &GameController::gemText)
        .Field("platform", &GameController::platform)
        .Field("platformGem", &GameController::platformGem)
        .Field("gameoverPlane", &GameController::gameoverPlane)
        .Field("goFlag", &GameController::goFlag)
        .Field("canCreatePlatform", &GameController::canCreatePlatform)
        .Field("availableBackgrounds", &GameController::availableBackgrounds)
        .Field("availablePlatforms", &GameController::availablePlatforms);
}

void GameController::Awake() {
    SwingRound& round = SwingRound::Get();
    // SwingRound is shared and can still hold the last round's values, so a leftover gameover flag
    // would end the new round in its first Update.
    round.gameover = false;
    goFlag = false;
    if (auto* plane = gameoverPlane.Get()) plane->SetActive(false);
    canCreatePlatform = true;
    round.score = round.collectedGem = round.platformCreated = 0;
    round.bestScore = SwingScores::Best();
    round.availableGem = SwingScores::Gems();
    engine::Random& random = context().random;
    // The upper bound is kept at 1 or more, so a count of zero or less still gives a valid range.
    round.randomBackgroundIndex = random.Range(0, std::max(availableBackgrounds, 1));
    round.randomPlatfromIndex = random.Range(0, std::max(availablePlatforms, 1));
}

void GameController::Update() {
    const SwingRound& round = SwingRound::Get();
    if (!round.gameover) {
        if (auto* label = scoreText.Get()) label->SetText(std::to_string(round.score));
        if (auto* label = gemText.Get()) label->SetText(std::to_string(round.collectedGem));
        return;
    }
    if (auto* label = scoreText.Get()) label->gameObject().SetActive(false);
    // Update comes here every frame after the end, so goFlag lets the slide start only once.
    if (!goFlag) {
        goFlag = true;
        StartRoutine(ShowGameover());
    }
}

void GameController::ClonePlatform() {
    StartRoutine(ClonePlatformRoutine());
}

engine::Routine GameController::ClonePlatformRoutine() {
    // A request during the pause is dropped, not queued.
    if (!canCreatePlatform) co_return;
    SwingRound::Get().platformCreated += 1;
    // Closed before the wait below, so that other calls made in those 1.5 seconds return early.
    canCreatePlatform = false;
    // The threshold is 0.75: a draw of 0.8 brings a gem platform, 0.5 a plain one.
    const bool withGem = context().random.Value() >= 1 - kGemPlatformShare;
    const glm::quat turned = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    if (auto* made = scene().Instantiate(withGem ? platformGem : platform,
                                         glm::vec3(1.5f, 0.5f, -5), turned)) {
        made->name = "Platform";
        // The mover is switched on only for this new instance.
        if (auto* mover = made->GetComponent<PlatformMover>()) mover->canGoToPosition = true;
    }
    co_await engine::WaitForSeconds(1.5f);
    canCreatePlatform = true;
}

engine::Routine GameController::ShowGameover() {
    engine::GameObject* plane = gameoverPlane.Get();
    if (!plane) co_return;
    plane->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    engine::Handle<engine::GameObject> shown = *plane;
    for (float t = 0; t < 1 && shown.Get();) {
        // At 1.4 per second, t reaches 1 after about 0.71 seconds, whatever the frame rate.
        t += time().deltaTime() * 1.4f;
        glm::vec3 position = shown->transform().localPosition();
        position.z = EaseBetween(-7, 7, t);
        shown->transform().SetLocalPosition(position);
        co_await engine::NextFrame();
    }
}

}  // namespace game
