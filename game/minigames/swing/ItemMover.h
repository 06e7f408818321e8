#pragma once

#include "engine/core/Component.h"

namespace game {

/// A gem on a platform: it bobs gently in depth until it is dropped, then falls and is removed.
class ItemMover : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ItemMover";
    /// Bob rate (each way takes 1 / speed seconds).
    float speed = 0.5f;
    /// Depth of the bob.
    float offset = 0.015f;
    /// Whether the bob is running.
    bool canCycle = true;

    void Start() override;
    void Update() override;
    /// Lets the gem fall: its collider goes off and a rigid body with drag 2 takes it; it is
    /// removed once it has fallen a unit.
    void Drop();

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    float startingPos_ = 0;
    float newTarget_ = 0;
    float bob_ = 0;
    bool rising_ = true;
    bool dropped_ = false;
    float dropY_ = 0;
};

}  // namespace game
