#include "game/frontend/Loading.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/device/DeviceInfo.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/frontend/QualitySetup.h"

#include <fmt/format.h>

namespace game {
namespace {

// From this share on the label stops counting: the last stretch is the menu waking up.
constexpr float kCountedProgress = 0.8f;

}  // namespace

void Loading::Start() {
    // A place stops time while it leaves (its LoadLevel); game time runs again for the next scene.
    time().SetTimeScale(1);
    engine::DeviceInfo& device = engine::DeviceInfo::Of(context().services);
    if (QualitySetup::LowMemoryDevice(device.memoryMb)) {
        engine::Log::Infof("QualitySetup : LOW {}", device.memoryMb);
        device.textureLimit = 1;
        device.anisotropicFiltering = false;
    }
    Invoke("DelayedLoading", 1);
}

void Loading::DelayedLoading() {
    std::string next(MenuScene);
    if (!context().resources.Exists("scenes/" + next)) next = FallbackScene;
    StartRoutine(LoadNext(std::move(next)));
}

std::string Loading::ProgressText(float progress) {
    if (progress >= kCountedProgress) return "Loading...";
    return fmt::format("Loading... {}%", static_cast<int>(progress * 100.0f));
}

engine::Routine Loading::LoadNext(std::string sceneName) {
    std::shared_ptr<engine::AsyncSceneLoad> load = context().scenes.LoadSceneAsync(sceneName);
    while (!load->isDone()) {
        if (engine::Text* label = LoadLevelLabel.Get())
            label->SetText(ProgressText(load->progress()));
        co_await engine::NextFrame();
    }
}

}  // namespace game
