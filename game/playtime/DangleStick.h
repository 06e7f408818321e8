#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A dangling toy on a rope that follows the finger over the floor.
class DangleStick : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DangleStick";

    /// The rope end that moves.
    engine::Handle<engine::GameObject> DangleRope;
    /// Height above the floor point.
    float VerticalOffset = 0.1f;
    /// The rope stays at or beyond this depth.
    float ZLimit = -3;
    /// Metres per second the rope moves.
    float MoveSpeed = 4;
    /// Layers the finger's ray hits (the floor).
    int LayerMask = 1 << 28;

    /// Moves the rope toward the finger.
    void Update() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
