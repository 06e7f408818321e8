#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Euler degrees turned into a quaternion, remembering the last conversion: callers that ask
/// for the same angles frame after frame (a steady turn, a held pose) skip the trigonometry.
class CachedEulerRotation {
public:
    /// The rotation of Euler degrees, exactly as QuatFromEuler gives it.
    glm::quat Of(glm::vec3 degrees);

private:
    glm::vec3 degrees_{0, 0, 0};
    glm::quat rotation_{1, 0, 0, 0};
    bool converted_ = false;
};

}  // namespace engine
