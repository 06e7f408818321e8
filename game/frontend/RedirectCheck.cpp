#include "game/frontend/RedirectCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "game/core/SetActive.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// The pet's controls that a stop removes from the scene.
constexpr std::string_view kRemovedControls[] = {"JumpButton", "Move_Turn_Joystick"};
constexpr size_t kLoggedChars = 200;

// The server's text as one short log line: control characters become spaces.
std::string Printable(const std::string& text) {
    std::string line = text.substr(0, kLoggedChars);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return line;
}

}  // namespace

void RedirectCheck::Start() {
    engine::Log::Info("init ad");
    Invoke("PlayAds", 2);
    SetActive(RedirectPanel, false);
    if (auto* web = context().services.Find<platform::WebClient>()) request_ = web->Get(ConfigPath);
}

void RedirectCheck::Update() {
    if (!request_ || !request_->done()) return;
    std::shared_ptr<platform::WebRequest> answered = std::move(request_);
    if (!answered->error().empty()) {
        engine::Log::Infof("RedirectCheck : no answer ({})", answered->error());
        return;
    }
    HandleAnswer(answered->text());
}

void RedirectCheck::PlayAds() {
    engine::Log::Info("PlayAd");
}

void RedirectCheck::HandleAnswer(const std::string& text) {
    if (text.find(RedirectMark) == std::string::npos) {
        engine::Log::Info("WWW Ok!: " + Printable(text));
        SetActive(RedirectPanel, false);
        return;
    }
    engine::Log::Info("Show Redirect Frame : " + Printable(text));
    // Hidden controls go too (a first visit hides them behind the tutorial panel), or they
    // would come back when the tutorial ends.
    std::vector<engine::GameObject*> controls;
    for (const auto& object : scene().AllObjects())
        if (std::find(std::begin(kRemovedControls), std::end(kRemovedControls), object->name) !=
                std::end(kRemovedControls) &&
            !object->IsBeingDestroyed())
            controls.push_back(object.get());
    for (engine::GameObject* control : controls) scene().Destroy(*control);
    SetActive(RedirectPanel, true);
}

}  // namespace game
