#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneBuild;

/// A scene load spread over frames, with progress: the share of the scene's objects built,
/// scaled to 0.9. Like a phone engine's, it stops at 0.9 until activation is allowed, and the
/// built scene becomes the running one in a frame of its own.
class AsyncSceneLoad {
public:
    AsyncSceneLoad();
    ~AsyncSceneLoad();
    /// Progress from 0 to 1.
    float progress() const { return progress_; }
    /// Whether the load has ended (activated or failed).
    bool isDone() const { return done_; }
    /// Whether it failed (the old scene stays).
    bool failed() const { return failed_; }
    /// The scene being loaded.
    const std::string& sceneName() const { return sceneName_; }
    /// When false, the loaded scene waits at progress 0.9.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<SceneBuild> build_;
    std::unique_ptr<Scene> built_;
};

/// How much building of asynchronous loads one frame may do.
struct AsyncLoadBudget {
    /// Wall-clock seconds of building per frame (at least one object is built each frame).
    float seconds = 0.008f;
    /// When above 0, a fixed count of top-level objects per frame instead of the clock, so a
    /// headless run loads in the same frames every time.
    int objectsPerFrame = 0;
};

/// Loads scenes by name from content/scenes/NAME.json. A load replaces the current scene at the
/// end of the frame; a scene file with problems is reported and the current scene stays.
class SceneManager {
public:
    /// Starts building a named scene from its file: the build, or nullptr with the problems
    /// filled in.
    using SceneBuilder = std::function<std::unique_ptr<SceneBuild>(
        const std::string& name, std::vector<std::string>& problems)>;

    /// A manager that builds scenes with a builder.
    explicit SceneManager(SceneBuilder builder) : builder_(std::move(builder)) {}
    ~SceneManager();

    /// The running scene, or nullptr.
    Scene* activeScene() const { return active_.get(); }
    /// The running scene's name (empty when none).
    std::string activeSceneName() const;
    /// Asks for a scene to replace the current one at the end of the frame.
    void LoadScene(std::string_view name);
    /// Starts loading a scene over the next frames.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);
    /// Loads a scene now, outside any frame; false when it fails, with the problems handed back
    /// (or logged when no list is given).
    bool LoadNow(std::string_view name, std::vector<std::string>* problems = nullptr);
    /// Makes an already built scene the running one (tests build scenes from inline data).
    void Activate(std::unique_ptr<Scene> scene);
    /// Applies requested loads and advances asynchronous ones; called by the frame loop.
    void ProcessPending();
    /// Runs before the current scene is replaced (settings are flushed here).
    void AddBeforeChangeListener(std::function<void()> listener) {
        beforeChange_.push_back(std::move(listener));
    }
    /// Runs after a new scene became the running one.
    void AddLoadedListener(std::function<void(Scene&)> listener) {
        loaded_.push_back(std::move(listener));
    }
    /// How much one frame may build of asynchronous loads.
    void SetAsyncBudget(AsyncLoadBudget budget) { budget_ = budget; }
    /// Whether a name can name a scene file (letters, digits, '_' and '-').
    static bool IsValidSceneName(std::string_view name);

private:
    void AdvanceAsync(AsyncSceneLoad& load);
    std::unique_ptr<Scene> Build(const std::string& name, std::vector<std::string>& problems);

    SceneBuilder builder_;
    AsyncLoadBudget budget_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
    std::vector<std::function<void()>> beforeChange_;
    std::vector<std::function<void(Scene&)>> loaded_;
};

}  // namespace engine
