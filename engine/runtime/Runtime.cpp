/*
 * Ties the clock, input, resources and scenes together and drives them frame by frame. Scenes are
 * created with the systems of the registered factories, then filled either from a document at once
 * or from a scene file through a SceneBuild that the scene manager receives. Tick advances one
 * frame in a fixed order, and Run repeats it with a constant frame time. Flush listeners are
 * called ahead of scene changes and on destruction.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/Scene.h"
#include "engine/data/SceneBuild.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : random_(options.seed),
      resources_(std::move(options.contentRoot)),
      scenes_([this](const std::string& name, std::vector<std::string>& problems) {
          return StartSceneFile(name, problems);
      }),
      context_{time_, random_, input_, resources_, registry_, scenes_, services_} {
    scenes_.AddBeforeChangeListener([this] { Flush(); });
}

Runtime::~Runtime() {
    // Flushed while the last scene is still active, before the empty one replaces it.
    Flush();
    scenes_.Activate(CreateScene("Empty"));  // the last scene's objects go while services live
}

// Applies only to scenes created afterwards, so factories belong before the first scene.
void Runtime::AddSystemFactory(std::function<std::unique_ptr<SceneSystem>(Scene&)> factory) {
    systemFactories_.push_back(std::move(factory));
}

std::unique_ptr<Scene> Runtime::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name), context_);
    for (auto& factory : systemFactories_)
        if (auto system = factory(*scene)) scene->AddSystem(std::move(system));
    return scene;
}

// Completes the build within the call, unlike StartSceneFile, which hands back the unfinished
// build.
std::unique_ptr<Scene> Runtime::BuildScene(std::string name, const nlohmann::json& document,
                                           const std::string& fileName,
                                           std::vector<std::string>& problems) {
    SceneBuild build(registry_, &resources_, &document, fileName, CreateScene(std::move(name)));
    return build.Complete(problems);
}

std::unique_ptr<SceneBuild> Runtime::StartSceneFile(const std::string& name,
                                                    std::vector<std::string>& problems) {
    // Checked before the name becomes part of a path. On each failure the list of problems is
    // replaced, not extended.
    if (!SceneManager::IsValidSceneName(name)) {
        problems = {
            fmt::format("'{}' is not a scene name (letters, digits, '_' and '-' only)", name)};
        return nullptr;
    }
    std::string path = "scenes/" + name;
    std::string problem;
    const nlohmann::json* document = resources_.LoadJson(path, &problem);
    if (!document) {
        problems = {problem};
        return nullptr;
    }
    std::optional<std::filesystem::path> file = resources_.Locate(path);
    // The located file name is passed along when there is one, otherwise the content path.
    return std::make_unique<SceneBuild>(registry_, &resources_, *document,
                                        file ? file->string() : path, CreateScene(name));
}

void Runtime::Tick(float realSeconds) {
    for (auto& listener : betweenFramesListeners_) listener();
    // Read after the listeners have run, so a scene they switch to is the one stepped in this
    // frame.
    Scene* scene = scenes_.activeScene();
    int steps = time_.BeginFrame(realSeconds);
    if (scene) {
        scene->BeginFrame();
        // Zero steps are possible in a short frame; Update and LateUpdate still run once.
        for (int i = 0; i < steps; ++i) {
            time_.BeginFixedStep();
            scene->FixedStep();
            time_.EndFixedStep();
        }
        scene->Update();
        scene->LateUpdate();
        scene->EndFrame();
    }
    // The clock and input finish their frame even without a scene. Pending scene work comes last,
    // once the scene pointer is no longer used.
    time_.EndFrame();
    input_.EndFrame();
    scenes_.ProcessPending();
}

void Runtime::Run(float seconds, float frameSeconds) {
    // Written as a negation so that NaN is rejected together with zero and negative values.
    if (!(frameSeconds > 0)) return;
    // Rounds to whole frames: 1 second at 0.3 per frame gives 3 ticks, or 0.9 seconds. A negative
    // duration runs none.
    auto frames = static_cast<int64_t>(std::llround(seconds / frameSeconds));
    for (int64_t i = 0; i < frames; ++i) Tick(frameSeconds);
}

void Runtime::AddBetweenFramesListener(std::function<void()> listener) {
    betweenFramesListeners_.push_back(std::move(listener));
}

void Runtime::AddFlushListener(std::function<void()> listener) {
    flushListeners_.push_back(std::move(listener));
}

// Listeners run in the order they were added.
void Runtime::Flush() {
    for (auto& listener : flushListeners_) listener();
}

}  // namespace engine
