#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

namespace game {

/// A camera that sweeps once to one side and across to the other each time it is activated.
class PanLeftRight : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PanLeftRight";
    /// Degrees to each side.
    float Angle = 30;
    /// Seconds of the whole sweep (a quarter out, a half across).
    float PanTime = 10;
    /// Local Euler angles when created.
    glm::vec3 startRot{0};

    /// Remembers the starting angles.
    void Awake() override;
    /// Starts the sweep.
    void OnEnable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Angle", &PanLeftRight::Angle)
            .Field("PanTime", &PanLeftRight::PanTime)
            .Field("startRot", &PanLeftRight::startRot);
    }

private:
    engine::Routine Sweep();
    engine::Routine TurnTo(float yaw, float seconds);
};

}  // namespace game
