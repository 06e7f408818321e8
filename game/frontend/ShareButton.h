#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The button that offers the game's store page to friends.
class ShareButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ShareButton";

    /// Opens the share sheet.
    void OnClick();
    /// Declares the click operation.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
