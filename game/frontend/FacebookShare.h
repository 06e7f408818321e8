#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The social share button: the same share as the menu's share button.
class FacebookShare : public engine::Component {
public:
    static constexpr std::string_view TypeName = "FacebookShare";

    /// Opens the share sheet with the game's store links.
    void Share();
    /// Declares the share operation.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
