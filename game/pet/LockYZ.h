#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Keeps an object on the vertical line where it started: only its height may change.
class LockYZ : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LockYZ";
    /// Remembers the starting x and z.
    void Start() override { start_ = transform().position(); }
    /// Puts the object back to the starting x and z.
    void LateUpdate() override {
        const glm::vec3 now = transform().position();
        if (now.x != start_.x || now.z != start_.z)
            transform().SetPosition(glm::vec3(start_.x, now.y, start_.z));
    }

private:
    glm::vec3 start_{0};
};

}  // namespace game
