/*
 * Compares directions by dot product, so facing must have unit length.
 */
#include "game/combat/FacingTest.h"

namespace game {
namespace {

constexpr float kFrontDot = 0.5f;

}  // namespace

bool InFront(glm::vec3 strikerPosition, glm::vec3 facing, const engine::GameObject& object) {
    const glm::vec3 toObject = object.transform().position() - strikerPosition;
    const float length = glm::length(toObject);
    // An object at the striker's own position has no direction, and dividing by its length would
    // fail.
    if (length <= 0) return false;
    return glm::dot(facing, toObject / length) >= kFrontDot;
}

}  // namespace game
