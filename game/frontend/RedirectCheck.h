#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace platform {
class WebRequest;
}

namespace game {

/// The remote stop switch of a scene: it asks the maker's server whether play should stop, and
/// if so removes the pet's joystick and jump button and shows the redirect panel. Any failure
/// of the request leaves the scene playable.
class RedirectCheck : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RedirectCheck";
    /// The switch file on the maker's server.
    static constexpr std::string_view ConfigPath = "/apps/tulbrek/config.txt";
    /// The text that stops play.
    static constexpr std::string_view RedirectMark = "redirect=true";

    /// The panel with the redirect button.
    engine::Handle<engine::GameObject> RedirectPanel;

    /// Hides the panel and sends the request.
    void Start() override;
    /// Handles the answer once it is in.
    void Update() override;
    /// Logs the advert moment (this edition shows none here).
    void PlayAds();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("RedirectPanel", &RedirectCheck::RedirectPanel)
            .Operation("PlayAds", &RedirectCheck::PlayAds);
    }

private:
    void HandleAnswer(const std::string& text);

    std::shared_ptr<platform::WebRequest> request_;
};

}  // namespace game
