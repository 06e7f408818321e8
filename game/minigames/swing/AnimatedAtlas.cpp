/*
 * Steps through a sprite sheet by writing a texture scale and offset into the first material of
 * the object's MeshRenderer. The frame is computed afresh from game time, so no frame counter is
 * kept.
 */
#include "game/minigames/swing/AnimatedAtlas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace game {

void AnimatedAtlas::Describe(engine::TypeBuilder& b) {
    b.Field("tileX", &AnimatedAtlas::tileX)
        .Field("tileY", &AnimatedAtlas::tileY)
        .Field("framesPerSecond", &AnimatedAtlas::framesPerSecond)
        .Field("running", &AnimatedAtlas::running);
}

glm::vec4 AnimatedAtlas::FrameAt(float gameTime, int tileX, int tileY, float framesPerSecond) {
    // At least one column and row, or the modulo and divisions below would divide by zero.
    tileX = std::max(tileX, 1);
    tileY = std::max(tileY, 1);
    const int frame = static_cast<int>(gameTime * framesPerSecond) % (tileX * tileY);
    const float column = static_cast<float>(frame % tileX);
    const float row = static_cast<float>(frame / tileX);
    const float width = 1.0f / static_cast<float>(tileX);
    const float height = 1.0f / static_cast<float>(tileY);
    // Rows count from the top while the offset counts from the bottom. On a 4 by 2 sheet, frame 5
    // is column 1, row 1, giving offset (0.25, 0).
    return {width, height, column * width, 1 - height - row * height};
}

void AnimatedAtlas::Update() {
    if (!running) return;
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || renderer->materials.empty()) return;
    const glm::vec4 frame = FrameAt(time().time(), tileX, tileY, framesPerSecond);
    auto& floats = renderer->materials[0].floats;
    floats["tilingX"] = frame.x;
    floats["tilingY"] = frame.y;
    floats["offsetX"] = frame.z;
    floats["offsetY"] = frame.w;
}

}  // namespace game
