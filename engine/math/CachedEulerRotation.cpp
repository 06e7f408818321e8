#include "engine/math/CachedEulerRotation.h"

#include "engine/math/MathUtil.h"

#include <cstring>

namespace engine {

glm::quat CachedEulerRotation::Of(glm::vec3 degrees) {
    // Compared bit for bit, so that a signed zero gets its own conversion.
    if (!converted_ || std::memcmp(&degrees_, &degrees, sizeof degrees) != 0) {
        degrees_ = degrees;
        rotation_ = QuatFromEuler(degrees);
        converted_ = true;
    }
    return rotation_;
}

}  // namespace engine
