/*
 * Enters the camera component classes into the registry the caller passes in; a further class
 * needs its own Register line here.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraFilter.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents(ComponentRegistry& registry) {
    registry.Register<Camera>();
    registry.Register<CameraBrain>();
    registry.Register<CameraFilter>();
    registry.Register<FollowCamera>();
    registry.Register<VirtualCamera>();
}

}  // namespace engine
