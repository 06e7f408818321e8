#pragma once

#include "engine/core/Component.h"

namespace game {

/// A label of the start menu that tells the player why a multiplayer game ended: it shows the
/// lost-connection message once, then hides after a few seconds.
class LostConnectionNotice : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LostConnectionNotice";
    /// Seconds the message stays.
    float ShowSeconds = 5;

    /// Shows the message when there is one.
    void Start() override;
    /// Hides the label.
    void Hide();
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
