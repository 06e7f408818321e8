// The desktop client: a window with the 3D view and the game's interface, played with the mouse
// (as a finger), touches and the keyboard (WASD or arrows steer, space jumps, enter hits, Escape
// goes home, F3 shows frame times and draw calls, F11 toggles fullscreen). The game pauses while
// the window is in the background. With --screenshot it renders a number of frames, writes a PNG
// and quits.

#include "ClientOptions.h"
#include "common/FocusPause.h"
#include "common/GameSession.h"
#include "common/QuitRequest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/UiPainter.h"
#include "engine/desktop/WindowCapture.h"
#include "engine/device/PngEncoder.h"
#include "engine/graphics/SceneView.h"
#include "game/ads/AdMediation.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

#include <chrono>
#include <iostream>

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;

std::string FirstScene(const ClientOptions& options, engine::Resources& resources) {
    if (!options.scene.empty()) return options.scene;
    for (const char* scene : {"Loading", "Game", "Sandbox"})
        if (resources.Exists(std::string("scenes/") + scene)) return scene;
    return "Sandbox";
}

// The whole mix follows --mute and the player's sound switch, which can change during play, and
// stays quiet while the window is in the background.
void ApplySoundSwitch(engine::Runtime& runtime, bool mute) {
    bool on = !mute && game::SettingsStore::Get(game::SettingsKeys::SoundOnPref);
    if (auto* mixer = runtime.services().Find<engine::AudioMixer>())
        mixer->SetListenerVolume(on ? 1.0f : 0.0f);
}

}  // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    std::optional<ClientOptions> options = ParseClientOptions(argc, argv, exitStatus);
    if (!options) return exitStatus;

    std::string problem;
    engine::DesktopWindow::Options windowOptions;
    windowOptions.width = options->width;
    windowOptions.height = options->height;
    windowOptions.hidden = options->screenshot.has_value();
    std::unique_ptr<engine::DesktopWindow> window =
        engine::DesktopWindow::Open(windowOptions, problem);
    if (!window) {
        std::cerr << "draventa: " << problem << "\n";
        return 1;
    }
    engine::Resources probe(options->content);
    engine::EngineOptions engineOptions;
    engineOptions.audioDevice = true;
    engineOptions.audioVolume = 0;
    std::unique_ptr<GameSession> session =
        GameSession::Start(*options, FirstScene(*options, probe), problem, engineOptions);
    if (!session) {
        std::cerr << "draventa: " << problem << "\n";
        return 2;
    }
    engine::Runtime& runtime = session->runtime();
    runtime.services().Set<engine::ScreenCapture>(std::make_shared<engine::WindowCapture>(*window));
    auto quit = std::make_shared<QuitRequest>();
    runtime.services().Set<game::AppQuit>(quit);
    engine::GlRenderer renderer;
    engine::UiPainter painter(*window);

    const int screenshotFrame = options->frames.value_or(ClientOptions::kScreenshotFrames);
    bool showStats = false;
    engine::FrameStats stats;
    FocusPause focusPause;
    bool wasFocused = true;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 1;; ++frame) {
        if (!window->PumpEvents(runtime.input())) break;
        const bool focused = window->focused() || options->screenshot.has_value();
        if (focused != wasFocused) {
            // Back from an advert's store page or another window, the pacing may ask for one.
            if (auto* adverts = runtime.services().Find<game::AdMediation>())
                adverts->OnApplicationFocus(focused);
            wasFocused = focused;
        }
        focusPause.Update(focused, runtime.time(), engine::AudioMixer::Of(runtime.context()));
        ApplySoundSwitch(runtime, options->mute || focusPause.paused());
        auto now = std::chrono::steady_clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        float step = options->fixedStep || options->screenshot ? kFixedFrame : real;
        session->script().Tick(runtime, step);
        if (runtime.input().GetKeyDown(engine::Key::F3)) showStats = !showStats;
        runtime.Tick(step);
        engine::Scene* scene = runtime.activeScene();
        if (!scene) break;
        engine::SceneView view = engine::CollectSceneView(*scene);
        stats.sceneDrawCalls = renderer.Draw(view.items, view.settings, window->DrawableSize());
        stats.uiDrawCalls = painter.Paint(*scene, showStats ? &stats : nullptr);
        stats.frameMilliseconds = stats.frameMilliseconds * 0.9f + real * 100.0f;
        if (options->screenshot && frame >= screenshotFrame) {
            glm::ivec2 size = window->DrawableSize();
            engine::PixelImage picture{size.x, size.y, 4, window->ReadPixels()};
            if (!engine::WritePng(picture, *options->screenshot, &problem)) {
                std::cerr << "draventa: " << problem << "\n";
                return 1;
            }
            break;
        }
        if (options->frames && frame >= *options->frames) break;
        if (quit->requested()) break;
        window->Present();
    }
    runtime.Flush();
    return 0;
}
