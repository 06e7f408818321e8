#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// The redirect panel's button: it opens the store page of the main game.
class RedirectButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RedirectButton";
    /// The store page opened (set in the scene data; empty opens nothing).
    std::string StoreUrl;

    /// Opens the store page.
    void OnClick();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("StoreUrl", &RedirectButton::StoreUrl)
            .Operation("OnClick", &RedirectButton::OnClick);
    }
};

}  // namespace game
