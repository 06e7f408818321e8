#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace game {

/// Keeps an object (a label, a sign) turned toward the main camera.
class FaceCamera : public engine::Component {
public:
    static constexpr std::string_view TypeName = "FaceCamera";
    /// Looks at the main camera.
    void Update() override {
        if (const engine::Camera* camera = engine::Camera::Main(scene()))
            transform().LookAt(camera->transform().position());
    }
};

}  // namespace game
