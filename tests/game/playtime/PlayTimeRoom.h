#pragma once

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/playtime/CatController.h"
#include "game/playtime/CatRandomBehavior.h"
#include "game/playtime/PlayTimeGame.h"
#include "game/playtime/SwipeScriptStep.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "tests/game/core/PlaceFixture.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace playtime_testing {

/// The shipped play-time room, started and stepped at the fixed frame, with recorded analytics.
class PlayTimeRoom {
public:
    /// Seconds the cat's entry takes, with some to spare.
    static constexpr float kEntrySeconds = 6;

    /// Loads the room; with entered, plays the cat's entry through to the menu mode.
    explicit PlayTimeRoom(bool entered = true, uint64_t seed = 1)
        : runtime_(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, seed}) {
        game::InstallGame(runtime_);
        runtime_.services().Set<platform::Analytics>(analytics_);
        if (!runtime_.scenes().LoadNow("PlayTimeHouse")) throw std::runtime_error("no PlayTimeHouse");
        Step();
        if (entered) RunSeconds(kEntrySeconds);
    }
    /// Runs frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Tick(kFrame);
    }
    /// Runs frames for a span of seconds.
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// Drags one finger between screen shares over some seconds, as a player's swipe.
    void Swipe(glm::vec2 from, glm::vec2 to, float seconds) {
        game::SwipeScriptStep swipe(from, to, seconds);
        while (swipe.Tick(runtime_, kFrame) == engine::StepStatus::Running) runtime_.Tick(kFrame);
        runtime_.Tick(kFrame);
    }
    /// The object at a path.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = scene().FindByPath(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    /// The engine.
    engine::Runtime& runtime() { return runtime_; }
    /// The running scene.
    engine::Scene& scene() { return *runtime_.activeScene(); }
    /// The controller.
    game::PlayTimeGame& game() { return *game::PlayTimeGame::Instance(scene()); }
    /// The cat's directed movement.
    game::CatController& cat() { return *game::CatController::Instance(scene()); }
    /// The cat's wandering.
    game::CatRandomBehavior& wander() { return *game::CatRandomBehavior::Instance(scene()); }
    /// The stored coin balance.
    static int Coins() { return game::ItemUnlocks::GetNumCoins(); }
    /// The recorded analytics.
    platform::RecordingAnalytics& analytics() { return *analytics_; }

    static constexpr float kFrame = 0.02f;

private:
    std::shared_ptr<platform::RecordingAnalytics> analytics_ = std::make_shared<platform::RecordingAnalytics>();
    engine::Runtime runtime_;
};

}  // namespace playtime_testing
