#pragma once

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/runtime/SceneManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneBuild;
class SceneSystem;

/// Settings of one engine run.
struct RuntimeOptions {
    /// The content folder (scenes/, prefabs/, ...).
    std::filesystem::path contentRoot;
    /// Seed of the random source.
    uint64_t seed = 1;
};

/// The engine of one process: the services, the component registry, the scene manager and the
/// frame loop, which takes its clock from outside.
class Runtime {
public:
    /// An engine over a content folder, with no scene yet.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Component types scene data may name.
    ComponentRegistry& registry() { return registry_; }
    /// The game clock.
    Time& time() { return time_; }
    /// The random source.
    Random& random() { return random_; }
    /// Input state.
    Input& input() { return input_; }
    /// Files under the content folder.
    Resources& resources() { return resources_; }
    /// The scene manager.
    SceneManager& scenes() { return scenes_; }
    /// Other services by type.
    Services& services() { return services_; }
    /// The context handed to scenes.
    SceneContext& context() { return context_; }
    /// The running scene, or nullptr.
    Scene* activeScene() const { return scenes_.activeScene(); }

    /// Adds a maker of a per-scene system that every new scene gets.
    void AddSystemFactory(std::function<std::unique_ptr<SceneSystem>(Scene&)> factory);
    /// An empty scene with the per-scene systems, not yet running.
    std::unique_ptr<Scene> CreateScene(std::string name);
    /// A scene built from a document, not yet running; nullptr with the problems filled in.
    std::unique_ptr<Scene> BuildScene(std::string name, const nlohmann::json& document,
                                      const std::string& fileName,
                                      std::vector<std::string>& problems);
    /// Runs one frame of the given real length.
    void Tick(float realSeconds);
    /// Runs at the start of every frame, before the scene's callbacks (network delivery and the
    /// like, so that what arrived between frames is seen by the whole frame).
    void AddBetweenFramesListener(std::function<void()> listener);
    /// Runs frames of a fixed length for a span of real seconds.
    void Run(float seconds, float frameSeconds);
    /// Runs before scene changes and when the app pauses or quits (flushing settings and the like).
    void AddFlushListener(std::function<void()> listener);
    /// Tells the flush listeners that the app pauses or quits.
    void Flush();

private:
    std::unique_ptr<SceneBuild> StartSceneFile(const std::string& name,
                                               std::vector<std::string>& problems);

    ComponentRegistry registry_;
    Time time_;
    Random random_;
    Input input_;
    Resources resources_;
    Services services_;
    SceneManager scenes_;
    SceneContext context_;
    std::vector<std::function<std::unique_ptr<SceneSystem>(Scene&)>> systemFactories_;
    std::vector<std::function<void()>> flushListeners_;
    std::vector<std::function<void()>> betweenFramesListeners_;
};

}  // namespace engine
