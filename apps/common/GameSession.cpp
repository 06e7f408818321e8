/*
 * Builds a playable session in one pass: it creates the runtime, describes the device, installs
 * the game, opens the profile, adds the platform services, reads the input script and loads the
 * first scene. The steps share the runtime's service container, so their order matters. A step
 * that fails fills in the problem text and returns null, and the half-built session goes with its
 * owning pointer.
 */
#include "common/GameSession.h"

#include "common/PlatformServices.h"

#include "engine/calendar/WallClock.h"
#include "engine/data/Resources.h"
#include "engine/device/DeviceInfo.h"
#include "engine/scripting/RunSummary.h"
#include "game/GameInstall.h"
#include "game/core/GameMode.h"
#include "game/core/GameScriptSteps.h"
#include "game/core/Profile.h"

namespace {

// Any other name, "single" included, falls through to single player, so a new mode needs a line
// here as well as a place in the names --mode accepts.
game::GameTypeMode ModeNamed(const std::string& mode) {
    if (mode == "multiplayer") return game::GameTypeMode::Multiplayer;
    if (mode == "survival") return game::GameTypeMode::Survival;
    return game::GameTypeMode::SinglePlayer;
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const RunOptions& options, const std::string& scene,
                                                std::string& problem,
                                                const engine::EngineOptions& engine) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameSession> session(new GameSession(options));
    engine::Runtime& runtime = session->runtime_;
    runtime.services().GetOrCreate<engine::RunSummary>();
    engine::DeviceInfo& device = engine::DeviceInfo::Of(runtime.services());
    device.memoryMb = options.memoryMb;
    device.SetQualityLevel(options.quality);
    if (options.now) engine::WallClock::SetFixed(*options.now);
    game::InstallGame(runtime, engine);
    std::shared_ptr<engine::PreferenceStore> store =
        game::Profile::Open(runtime, options.profile, problem);
    if (!store) return nullptr;
    // Needs the opened store and looks up services already registered, so it follows both the
    // installation and the profile.
    InstallPlatformServices(runtime, options, *store);
    runtime.scenes().SetAsyncBudget({.objectsPerFrame = options.loadObjectsPerFrame});
    game::RegisterGameScriptSteps(session->script_);
    if (options.script) {
        auto text = engine::Resources::ReadFile(*options.script);
        if (!text) {
            problem = options.script->string() + ": cannot be read";
            return nullptr;
        }
        if (!session->script_.Parse(*text, options.script->string(), problem)) return nullptr;
    }
    // Set before the scene loads, so code that runs during the load already sees the chosen mode.
    game::GameMode::GameType() = ModeNamed(options.mode);
    std::vector<std::string> problems;
    if (!runtime.scenes().LoadNow(scene, &problems)) {
        problem.clear();
        for (const std::string& p : problems) problem += (problem.empty() ? "" : "\n") + p;
        return nullptr;
    }
    return session;
}
