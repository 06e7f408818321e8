#pragma once

#include "engine/calendar/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/PreferenceStore.h"
#include "game/GameInstall.h"
#include "game/core/Game.h"
#include "game/core/GameMode.h"
#include "game/core/LeaderboardServices.h"
#include "game/core/SettingsStore.h"
#include "game/core/TimePlayedModifier.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/WearItems.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace place_testing {

/// Runs a test on a memory settings store that it can inspect (every test starts on a fresh
/// process state).
class FreshProcess : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = engine::PreferenceStore::InMemory();
        game::SettingsStore::Attach(store_.get());
    }
    /// Starts again as a fresh process inside one test (on the process's own memory store).
    static void Reset() { engine::ProcessState::Reset(); }

    std::unique_ptr<engine::PreferenceStore> store_;
    engine::LogCapture log_;
};

/// A place scene built from inline data under a chosen scene name, with the game installed,
/// stepped at the fixed frame.
class Place {
public:
    /// Builds and starts the scene (its first frame runs the starts), with scenes and prefabs
    /// from a content folder.
    Place(const std::string& sceneName, const nlohmann::json& document, uint64_t seed = 1,
          const std::string& contentRoot = DRAVENTA_CONTENT_DIR)
        : runtime_(engine::RuntimeOptions{contentRoot, seed}) {
        game::InstallGame(runtime_);
        Load(sceneName, document);
    }
    /// The game on a content folder with no scene yet (tests install services, then Load).
    explicit Place(const std::string& contentRoot, uint64_t seed = 1)
        : runtime_(engine::RuntimeOptions{contentRoot, seed}) {
        game::InstallGame(runtime_);
    }
    /// Replaces the scene with a fresh build of a document, as a new visit.
    void Load(const std::string& sceneName, const nlohmann::json& document) {
        std::vector<std::string> problems;
        auto built = runtime_.BuildScene(sceneName, document, "inline " + sceneName, problems);
        for (const auto& problem : problems) ADD_FAILURE() << problem;
        if (!built) throw std::runtime_error("scene does not build");
        runtime_.scenes().Activate(std::move(built));
        Step();
    }
    /// Runs frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Tick(kFrame);
    }
    /// Runs frames for a span of seconds.
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// The object at a path (fails the test when missing).
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = scene().FindByPath(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    /// A component of the object at a path.
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no component on " + path);
        return *component;
    }
    /// The running scene.
    engine::Scene& scene() { return *runtime_.activeScene(); }
    /// The engine.
    engine::Runtime& runtime() { return runtime_; }
    /// The level play controller.
    game::Game& game() { return *game::Game::Instance(); }

    static constexpr float kFrame = 0.02f;

private:
    engine::Runtime runtime_;
};

/// The pet root with the level play controller and the panels it drives.
inline nlohmann::json PetRoot(nlohmann::json gameFields = nlohmann::json::object()) {
    nlohmann::json fields = {{"type", "Game"},
                             {"Pets", {"CharController/Sammy"}},
                             {"LevelCompleteBar", "UI/Bar"},
                             {"LevelUnlockedPanel", "UI/Unlocked"},
                             {"MissionCompletePopup", "UI/MissionPopup"},
                             {"TotalScoreText", "UI/Total"}};
    fields.update(gameFields);
    return {{"name", "CharController"},
            {"tag", "Player"},
            {"components", {fields}},
            {"children",
             {{{"name", "Sammy"},
               {"children",
                {{{"name", "WearItems"},
                  {"components", {{{"type", "WearItems"}, {"HatResizeRatio", 2}}}}},
                 {{"name", "HatPoint"}, {"position", {0, 1, 0}}},
                 {{"name", "GlassesPoint"}},
                 {{"name", "MoustachePoint"}}}}}}}};
}

/// The registry, the wallet and the panels.
inline nlohmann::json PlaceServices() {
    return nlohmann::json::array(
        {{{"name", "Systems"},
          {"components",
           {{{"type", "LeaderboardServices"}},
            {{"type", "CoinsManager"}, {"DiamondsText", "UI/Diamonds"}}}}},
         {{"name", "UI"},
          {"children",
           {{{"name", "Bar"}, {"components", {{{"type", "Image"}, {"fillAmount", 0}}}}},
            {{"name", "Total"}, {"components", {{{"type", "Text"}}}}},
            {{"name", "Diamonds"}, {"components", {{{"type", "Text"}}}}},
            {{"name", "Unlocked"}, {"active", false}},
            {{"name", "MissionPopup"},
             {"active", false},
             {"children",
              {{{"name", "MissionNameText"}, {"components", {{{"type", "Text"}}}}}}}}}}}});
}

/// An object that scores once, optionally in a group and with a mission.
inline nlohmann::json Item(const std::string& name, const std::string& group = "",
                           const std::string& mission = "") {
    nlohmann::json components = {
        {{"type", "ItemInteract"}, {"ItemName", name}, {"InteractionGroup", group}}};
    if (!mission.empty())
        components.push_back({{"type", "AchievementHandler"}, {"AchivementName", mission}});
    return {{"name", name}, {"components", components}};
}

/// An object that carries only a mission.
inline nlohmann::json Mission(const std::string& objectName, const std::string& mission,
                              const std::string& group = "") {
    return {{"name", objectName},
            {"components",
             {{{"type", "AchievementHandler"},
               {"AchivementName", mission},
               {"AchievementGroup", group}}}}};
}

/// A place document: the pet root, the services and the given objects.
inline nlohmann::json PlaceDocument(const std::vector<nlohmann::json>& objects,
                                    nlohmann::json gameFields = nlohmann::json::object()) {
    nlohmann::json all = PlaceServices();
    all.push_back(PetRoot(std::move(gameFields)));
    for (const auto& object : objects) all.push_back(object);
    return {{"objects", all}};
}

}  // namespace place_testing
