#pragma once

#include "engine/core/GameObject.h"

namespace engine {

/// A set-up camera placement: while its object is active, the camera brain with the highest
/// priority placement moves the real camera there, blending over the placement's blend time.
class VirtualCamera : public Component {
public:
    static constexpr std::string_view TypeName = "VirtualCamera";
    /// Higher priorities win.
    int priority = 10;
    /// Seconds the real camera takes to blend into this placement.
    float blendTime = 1;
    /// Field of view the camera takes here (0: keep the camera's own).
    float fieldOfView = 0;

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
