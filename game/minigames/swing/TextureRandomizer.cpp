/*
 * Skins the first material of the object's renderer from the pick held in SwingRound. The pick is
 * read once, at Start, so a later change to the round does not reach this object.
 */
#include "game/minigames/swing/TextureRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/swing/SwingRound.h"

namespace game {

void TextureRandomizer::Describe(engine::TypeBuilder& b) {
    b.Field("textureType", &TextureRandomizer::textureType)
        .Field("availableTextures", &TextureRandomizer::availableTextures)
        .Field("availableTints", &TextureRandomizer::availableTints);
}

void TextureRandomizer::Start() {
    const SwingRound& round = SwingRound::Get();
    const auto index = static_cast<size_t>(textureType == 0 ? round.randomBackgroundIndex
                                                            : round.randomPlatfromIndex);
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || renderer->materials.empty()) return;
    // Texture and tint are checked apart: with index 2, three textures and no tints, the texture
    // changes and the colour stays. A negative pick becomes a huge size_t and fails both checks.
    if (index < availableTextures.size()) renderer->materials[0].texture = availableTextures[index];
    if (index < availableTints.size()) renderer->materials[0].color = availableTints[index];
}

}  // namespace game
