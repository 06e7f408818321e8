#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Keeps the cat in view once it walks far left: after all per-frame work the camera's x
/// trails the cat by 2.5, never below −8.
class CatSwingCameraController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatSwingCameraController";
    /// The cat's x at and below which the camera follows.
    float playerPosLimit = -2.5f;

    void Awake() override;
    void LateUpdate() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::GameObject> player_;
};

}  // namespace game
