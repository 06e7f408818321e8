#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

/// A touch area of the jumping mini-game: a finger going down on its rectangle sends one
/// message to a target object, and the finger lifting sends another.
class DogButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DogButton";

    /// The object that receives the messages.
    engine::Handle<engine::GameObject> target;
    /// The message of a finger going down (none when empty).
    std::string downMessage = "OnClickDown";
    /// The message of a finger lifting (none when empty).
    std::string upMessage = "OnClickUp";

    /// Watches the fingers on the rectangle.
    void Update() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("target", &DogButton::target)
            .Field("downMessage", &DogButton::downMessage)
            .Field("upMessage", &DogButton::upMessage);
    }

private:
    void Send(const std::string& message) const;

    int finger_ = -1;
};

}  // namespace game
