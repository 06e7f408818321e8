#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Rotation from Euler angles in degrees, applied in the order Z, then X, then Y.
glm::quat QuatFromEuler(glm::vec3 degrees);
/// Euler angles in degrees (each in [0, 360)) of a rotation, the inverse of QuatFromEuler.
glm::vec3 EulerFromQuat(glm::quat rotation);
/// Rotation that turns +Z toward forward with +Y as close to up as possible.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
/// Moves current toward target by at most maxDelta.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
/// Linear interpolation clamped to t in [0, 1].
float Lerp(float a, float b, float t);
/// Inverse of Lerp: where value lies between a and b, clamped to [0, 1].
float InverseLerp(float a, float b, float value);
/// Clamps to [0, 1].
float Clamp01(float value);
/// Two-dimensional Perlin noise, roughly in [0, 1], smooth in x and y.
float PerlinNoise(float x, float y);

}  // namespace engine
