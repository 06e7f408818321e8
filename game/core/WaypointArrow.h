#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// An arrow that keeps pointing at a waypoint.
class WaypointArrow : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WaypointArrow";
    /// What the arrow points at.
    engine::Handle<engine::Transform> Waypoint;
    /// Turns toward the waypoint every physics step.
    void FixedUpdate() override {
        if (engine::Transform* target = Waypoint.Get()) transform().LookAt(target->position());
    }
    /// Shows or hides the arrow.
    void SetActive(bool active) { gameObject().SetActive(active); }
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Waypoint", &WaypointArrow::Waypoint)
            .Operation("SetActive", &WaypointArrow::SetActive);
    }
};

}  // namespace game
