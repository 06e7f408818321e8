#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the camera, the follow-camera rig and the virtual camera placements.
void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace engine
