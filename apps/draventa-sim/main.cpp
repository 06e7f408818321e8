// The headless runner: loads a scene, plays an input script at the fixed step with a fixed seed,
// and prints a JSON summary of the run on standard output.

#include "SimOptions.h"
#include "common/GameSession.h"
#include "engine/core/Log.h"
#include "engine/scripting/RunSummary.h"

#include <iostream>

namespace {

constexpr float kFrame = 0.02f;
constexpr float kMaxRunSeconds = 3600;

}  // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    std::optional<SimOptions> options = ParseSimOptions(argc, argv, exitStatus);
    if (!options) return exitStatus;

    engine::LogCapture log;
    std::string problem;
    std::unique_ptr<GameSession> session = GameSession::Start(*options, options->scene, problem);
    if (!session) {
        std::cerr << "draventa-sim: " << problem << "\n";
        return 2;
    }
    engine::Runtime& runtime = session->runtime();
    float elapsed = 0;
    while (elapsed < kMaxRunSeconds) {
        bool scriptRunning = session->script().Tick(runtime, kFrame);
        if (!scriptRunning && elapsed + 1e-4f >= options->seconds) break;
        runtime.Tick(kFrame);
        elapsed += kFrame;
    }
    runtime.Flush();
    std::cout << runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log).dump(2)
              << "\n";
    return 0;
}
