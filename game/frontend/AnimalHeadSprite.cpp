/*
 * Registers the picture name and wobble settings as fields under their own names; it has no
 * behaviour.
 */
#include "game/frontend/AnimalHeadSprite.h"

#include "engine/data/TypeBuilder.h"

namespace game {

void AnimalHeadSprite::Describe(engine::TypeBuilder& b) {
    b.Field("Sprite", &AnimalHeadSprite::Sprite)
        .Field("WiggleTime", &AnimalHeadSprite::WiggleTime)
        .Field("WiggleAngle", &AnimalHeadSprite::WiggleAngle);
}

}  // namespace game
