#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the camera, its filters, the follow-camera rig and the virtual camera placements.
void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace engine
