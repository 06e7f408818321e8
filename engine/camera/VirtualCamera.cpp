/*
 * Declares the placement's fields under their data names; the blending itself happens in
 * CameraBrain.
 */
#include "engine/camera/VirtualCamera.h"

namespace engine {

void VirtualCamera::Describe(TypeBuilder& builder) {
    builder.Field("priority", &VirtualCamera::priority)
        .Field("blendTime", &VirtualCamera::blendTime)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

}  // namespace engine
