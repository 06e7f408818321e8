#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

/// Plays a sprite sheet of tileX by tileY frames on its object's material while running.
class AnimatedAtlas : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimatedAtlas";
    /// Columns of the sheet.
    int tileX = 1;
    /// Rows of the sheet.
    int tileY = 1;
    /// Frames shown per second.
    float framesPerSecond = 16;
    /// Whether the animation runs now.
    bool running = true;

    void Update() override;
    /// The texture scale and offset of the frame shown at a game time.
    static glm::vec4 FrameAt(float gameTime, int tileX, int tileY, float framesPerSecond);

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
