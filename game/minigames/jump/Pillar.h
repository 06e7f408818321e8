#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class GameManager;

/// An obstacle of the jumping mini-game: it scrolls left, scores once when the dog is past it
/// and goes away off screen.
class Pillar : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Pillar";
    /// Past this x the dog has cleared the pillar.
    static constexpr float PassedX = -3;
    /// Past this x the pillar is off screen.
    static constexpr float GoneX = -5;

    /// Units per second to the left.
    float speed = 2;
    /// The run's manager.
    engine::Handle<GameManager> gameManager;
    /// Whether this pillar has scored already.
    bool ok = false;

    /// Scrolls while the run lasts.
    void Update() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("speed", &Pillar::speed).Field("gameManager", &Pillar::gameManager);
    }
};

}  // namespace game
