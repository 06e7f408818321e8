#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

/// A level exit of a multiplayer scene: the local pet that enters it leaves the room for a scene.
class LevelLoadCollider : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LevelLoadCollider";
    /// The scene to load.
    std::string LevelName;
    /// Tag of the objects that may use the exit.
    std::string PlayerTag = "Player";

    /// Sends the entering pet to the scene.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

/// Hides its object in multiplayer scenes unless it is marked as shown there too.
class ToggleForNonMultiplayer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ToggleForNonMultiplayer";
    /// Whether the object is hidden when its scene starts.
    bool ShowForNonMultiplayer = true;

    /// Deactivates the object when it should not show.
    void Start() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
