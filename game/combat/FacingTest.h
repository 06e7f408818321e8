#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Whether an object lies within 60 degrees of a striker's facing direction (the dot product
/// of the facing and the unit direction to the object is at least 0.5).
bool InFront(glm::vec3 strikerPosition, glm::vec3 facing, const engine::GameObject& object);

}  // namespace game
