/*
 * Replaces the running scene, either in one go or through a build spread over frames. LoadScene
 * and LoadSceneAsync only record a request; ProcessPending later advances the asynchronous loads
 * and then performs the plain one. Both routes end in Activate, which takes ownership of the new
 * scene. A build that fails never gets there, so the old scene keeps running.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneBuild.h"

#include <algorithm>
#include <chrono>

namespace engine {

AsyncSceneLoad::AsyncSceneLoad() = default;

AsyncSceneLoad::~AsyncSceneLoad() = default;

SceneManager::~SceneManager() = default;

std::string SceneManager::activeSceneName() const {
    return active_ ? active_->name() : std::string();
}

bool SceneManager::IsValidSceneName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Holds one name at a time: a later request overwrites an earlier one, and an empty name counts as
// no request.
void SceneManager::LoadScene(std::string_view name) {
    pending_ = std::string(name);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName_ = std::string(name);
    async_.push_back(load);
    return load;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name,
                                           std::vector<std::string>& problems) {
    std::unique_ptr<SceneBuild> build = builder_(name, problems);
    return build ? build->Complete(problems) : nullptr;
}

bool SceneManager::LoadNow(std::string_view name, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    std::unique_ptr<Scene> scene = Build(std::string(name), found);
    if (!scene) {
        if (problems)
            *problems = std::move(found);
        else
            for (const std::string& problem : found) Log::Error(problem);
        return false;
    }
    Activate(std::move(scene));
    return true;
}

// The scene must not be null, since it is woken without a check. The before-change listeners still
// find the old scene active, and the new one is already active when its objects wake.
void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    for (auto& listener : beforeChange_) listener();
    active_.reset();  // the old scene's objects are destroyed before the new ones wake
    active_ = std::move(scene);
    active_->Awaken();
    for (auto& listener : loaded_) listener(*active_);
}

void SceneManager::ProcessPending() {
    // Goes by index because a listener run by an activation may call LoadSceneAsync and grow the
    // vector, which would invalidate iterators.
    for (size_t i = 0; i < async_.size(); ++i) AdvanceAsync(*async_[i]);
    std::erase_if(async_, [](const std::shared_ptr<AsyncSceneLoad>& load) { return load->done_; });
    if (!pending_.empty()) {
        // Empties pending_ before loading, so that a LoadScene call made while the new scene wakes
        // is kept for the next pass.
        std::string name = std::move(pending_);
        pending_.clear();
        LoadNow(name);
    }
}

// Takes a load one stage further. The call that completes the build only stores the scene in
// built_; a later call activates it, once that is allowed.
void SceneManager::AdvanceAsync(AsyncSceneLoad& load) {
    if (load.built_) {
        if (!load.allowSceneActivation) return;
        Activate(std::move(load.built_));
        load.progress_ = 1;
        load.done_ = true;
        return;
    }
    std::vector<std::string> problems;
    if (!load.started_) {
        load.started_ = true;
        load.build_ = builder_(load.sceneName_, problems);
    }
    if (load.build_) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<float>(budget_.seconds));
        int built = 0;
        // The limit is tested after an object is built, so even a budget of zero seconds makes
        // progress. With objectsPerFrame at 3 the loop stops after the third object and ignores
        // the clock.
        while (load.build_->BuildNext()) {
            ++built;
            if (budget_.objectsPerFrame > 0 ? built >= budget_.objectsPerFrame
                                            : Clock::now() >= end)
                break;
        }
        load.progress_ = 0.9f * load.build_->share();
        if (!load.build_->built()) return;
        problems = load.build_->Finish();
        if (problems.empty()) load.built_ = load.build_->TakeScene();
        load.build_.reset();
        if (load.built_) return;
    }
    for (const std::string& problem : problems) Log::Error(problem);
    // A failed load is also done, so ProcessPending drops it, while a caller holding the shared
    // pointer can still read failed().
    load.failed_ = load.done_ = true;
}

}  // namespace engine
