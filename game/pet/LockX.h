#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Keeps an object from rolling: after all per-frame work its local roll is put back to zero.
class LockX : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LockX";
    /// Clears the roll, keeping pitch and yaw.
    void LateUpdate() override {
        glm::vec3 angles = transform().localEulerAngles();
        if (angles.z != 0) transform().SetLocalEulerAngles(glm::vec3(angles.x, angles.y, 0));
    }
};

}  // namespace game
