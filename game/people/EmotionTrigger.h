#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace game {

/// Sits on what provokes people (a bumped glass, a fire, the dad's golf ball) and makes the
/// people it lists react.
class EmotionTrigger : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EmotionTrigger";
    /// The people who react, in order.
    std::vector<engine::Handle<engine::GameObject>> CharactersToEmote;

    /// Provokes each listed person; an empty slot ends the list there.
    void Emote();
    /// Puts a person in the first slot (the golf ball's dad).
    void SetFirstCharacter(engine::GameObject& person);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
