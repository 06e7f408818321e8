#include "engine/runtime/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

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

void SceneManager::LoadScene(std::string_view name) {
    pending_ = std::string(name);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName_ = std::string(name);
    async_.push_back(load);
    return load;
}

bool SceneManager::LoadNow(std::string_view name, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    std::unique_ptr<Scene> scene = builder_(std::string(name), found);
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

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    for (auto& listener : beforeChange_) listener();
    active_.reset();  // the old scene's objects are destroyed before the new ones wake
    active_ = std::move(scene);
    active_->Awaken();
    for (auto& listener : loaded_) listener(*active_);
}

void SceneManager::ProcessPending() {
    for (size_t i = 0; i < async_.size(); ++i) AdvanceAsync(*async_[i]);
    std::erase_if(async_, [](const std::shared_ptr<AsyncSceneLoad>& load) { return load->done_; });
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        pending_.clear();
        LoadNow(name);
    }
}

void SceneManager::AdvanceAsync(AsyncSceneLoad& load) {
    switch (load.stage_) {
        case 0:
            load.progress_ = 0.1f;
            load.stage_ = 1;
            return;
        case 1: {
            std::vector<std::string> problems;
            load.built_ = builder_(load.sceneName_, problems);
            if (!load.built_) {
                for (const std::string& problem : problems) Log::Error(problem);
                load.failed_ = load.done_ = true;
                return;
            }
            load.progress_ = 0.9f;
            load.stage_ = 2;
            return;
        }
        default:
            if (!load.allowSceneActivation) return;
            Activate(std::move(load.built_));
            load.progress_ = 1;
            load.done_ = true;
    }
}

}  // namespace engine
