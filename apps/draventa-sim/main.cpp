// The headless runner: loads a scene, plays an input script at the fixed step with a fixed seed,
// and prints a JSON summary of the run on standard output.

#include "SimOptions.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/RunSummary.h"
#include "game/GameInstall.h"
#include "game/core/GameScriptSteps.h"
#include "game/core/Profile.h"

#include <iostream>

namespace {

constexpr float kFrame = 0.02f;
constexpr float kMaxRunSeconds = 3600;

int Fail(const std::string& problem) {
    std::cerr << "draventa-sim: " << problem << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    std::optional<SimOptions> options = ParseSimOptions(argc, argv, exitStatus);
    if (!options) return exitStatus;

    engine::LogCapture log;
    engine::Runtime runtime({options->content, options->seed});
    runtime.services().GetOrCreate<engine::RunSummary>();
    game::InstallGame(runtime);
    std::string problem;
    if (!game::Profile::Open(runtime, options->profile, problem)) return Fail(problem);

    engine::InputScript script;
    game::RegisterGameScriptSteps(script);
    if (options->script) {
        auto text = engine::Resources::ReadFile(*options->script);
        if (!text) return Fail(options->script->string() + ": cannot be read");
        if (!script.Parse(*text, options->script->string(), problem)) return Fail(problem);
    }
    std::vector<std::string> problems;
    if (!runtime.scenes().LoadNow(options->scene, &problems)) {
        for (const std::string& p : problems) std::cerr << "draventa-sim: " << p << "\n";
        return 2;
    }

    float elapsed = 0;
    while (elapsed < kMaxRunSeconds) {
        bool scriptRunning = script.Tick(runtime, kFrame);
        if (!scriptRunning && elapsed + 1e-4f >= options->seconds) break;
        runtime.Tick(kFrame);
        elapsed += kFrame;
    }
    runtime.Flush();
    std::cout << runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log).dump(2)
              << "\n";
    return 0;
}
