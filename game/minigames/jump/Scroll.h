#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class DogGamePlayer;

/// A background layer of the jumping mini-game that follows the dog's travel at its own
/// parallax factor and repeats every 32 units.
class Scroll : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Scroll";
    /// Length after which the layer repeats.
    static constexpr float RepeatLength = 32;

    /// The layer's parallax factor.
    float speed = 0;
    /// The dog whose travel the layer follows (the scene's dog when not set).
    engine::Handle<DogGamePlayer> player;

    /// Places the layer for the dog's travel.
    void Update() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("speed", &Scroll::speed).Field("player", &Scroll::player);
    }
};

}  // namespace game
