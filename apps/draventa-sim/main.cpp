// The headless runner: loads a scene, plays an input script at the fixed step with a fixed seed,
// and prints a JSON summary of the run on standard output (or, with --bake-navmesh, writes the
// scene's navigation mesh). Exit status: 0 for a run that played to its end, 2 for bad input or
// a mesh that cannot be baked, 3 when a script step failed (the summary is printed all the same).

#include "ComponentCatalogue.h"
#include "NavMeshBaker.h"
#include "SimOptions.h"
#include "common/GameSession.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/GameInstall.h"
#include "game/multiplayer/NetSession.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace {

constexpr float kFrame = 0.02f;
constexpr float kMaxRunSeconds = 3600;
constexpr int kStepFailed = 3;

int ListComponents(const SimOptions& options) {
    engine::Runtime runtime({options.content, options.seed});
    game::InstallGame(runtime);
    PrintComponentTypes(runtime.registry(), std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    std::optional<SimOptions> options = ParseSimOptions(argc, argv, exitStatus);
    if (!options) return exitStatus;
    if (options->listComponents) return ListComponents(*options);

    engine::LogCapture log;
    std::string problem;
    std::unique_ptr<GameSession> session = GameSession::Start(*options, options->scene, problem);
    if (!session) {
        std::cerr << "draventa-sim: " << problem << "\n";
        return 2;
    }
    engine::Runtime& runtime = session->runtime();
    if (options->bakeNavMesh) return BakeNavMesh(runtime);
    const engine::InputScript& script = session->script();
    float elapsed = 0;
    const auto started = std::chrono::steady_clock::now();
    const game::NetSession* net = runtime.services().Find<game::NetSession>();
    while (elapsed < kMaxRunSeconds) {
        bool scriptRunning = session->script().Tick(runtime, kFrame);
        if (script.failure()) break;
        if (!scriptRunning && elapsed + 1e-4f >= options->seconds) break;
        runtime.Tick(kFrame);
        // A clock set with --now runs on with the game, as the device's clock would.
        if (options->now) engine::WallClock::Advance(kFrame);
        elapsed += kFrame;
        // Other players' clients run in real time, so a networked run keeps pace with the clock.
        if (net && net->Active())
            std::this_thread::sleep_until(started + std::chrono::duration<float>(elapsed));
    }
    runtime.Flush();
    nlohmann::json summary =
        runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log);
    if (script.failure()) summary["failedStep"] = *script.failure();
    std::cout << summary.dump(2) << "\n";
    if (!script.failure()) return 0;
    std::cerr << "draventa-sim: " << *script.failure() << "\n";
    return kStepFailed;
}
