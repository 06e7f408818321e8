/*
 * Turns the dog's travel into a wrapped local x for a background layer.
 */
#include "game/minigames/jump/Scroll.h"

#include "engine/core/Scene.h"
#include "game/minigames/jump/DogGamePlayer.h"

#include <cmath>

namespace game {

void Scroll::Update() {
    if (!player) player = scene().FindObjectOfType<DogGamePlayer>();
    const DogGamePlayer* dog = player.Get();
    if (!dog) return;
    float p = dog->pos * speed;
    if (dog->pos < 0) p += RepeatLength;
    glm::vec3 position = transform().localPosition();
    // Keeps x above -32 and at most 0: p = 40 gives -8.
    position.x = -(p - RepeatLength * std::floor(p / RepeatLength));
    transform().SetLocalPosition(position);
}

}  // namespace game
