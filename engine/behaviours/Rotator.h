#pragma once

#include "engine/core/Component.h"
#include "engine/math/CachedEulerRotation.h"

#include <glm/glm.hpp>

namespace engine {

/// Turns its object at a steady rate, for fans, wheels and showcase props.
class Rotator : public Component {
public:
    static constexpr std::string_view TypeName = "Rotator";
    /// Degrees per second about each local axis.
    glm::vec3 DegreesPerSecond{0, 90, 0};

    /// Turns by this frame's share.
    void Update() override;
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    CachedEulerRotation turn_;  // a frame's share, the same at a steady frame length
};

}  // namespace engine
