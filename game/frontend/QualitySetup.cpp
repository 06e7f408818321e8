/*
 * Adjusts a scene to the memory of the device it runs on. Awake reads the device info once, passes
 * the memory size to the tier tests and setups, and finishes with the camera's draw distance if
 * SetCameraDistance is set. CullAllQualityCullObjects stands apart from this path: Awake does not
 * call it, and it is registered as an operation.
 */
#include "game/frontend/QualitySetup.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/rendering/QualityCullObject.h"

namespace game {
namespace {

constexpr std::string_view kColourGradingObject = "ColorGrading";

}  // namespace

int QualitySetup::SystemMemory(engine::Services& services) {
    return engine::DeviceInfo::Of(services).memoryMb;
}

void QualitySetup::Awake() {
    engine::DeviceInfo& device = engine::DeviceInfo::Of(context().services);
    const int memory = device.memoryMb;
    engine::Log::Infof("SystemInfo.graphicsDeviceName : {}, Memory size : {}",
                       device.graphicsDeviceName, memory);
    // These old graphics chips keep the scene exactly as it was made.
    if (device.graphicsDeviceName.find("Mali-4") != std::string::npos) return;
    if (LowMemoryDevice(memory)) ReducedSetup("QualitySetup : Low ", memory);
    if (memory > MinMemoryForSD) ReducedSetup("QualitySetup : SD ", memory);
    if (HighMemoryDevice(memory)) {
        engine::Log::Infof("QualitySetup : HD {}", memory);
        device.anisotropicFiltering = true;
    }
    engine::Log::Infof("LowMemoryDevice: {}", LowMemoryDevice(memory));
    engine::Log::Infof("HighMemoryDevice: {}", HighMemoryDevice(memory));
    engine::Log::Infof("StandardMemoryDevice: {}", StandardMemoryDevice(memory));
    // The early return for Mali-4 chips skips this too, so there the camera keeps the distance it
    // was made with.
    if (SetCameraDistance) ApplyCameraDistance(memory);
}

void QualitySetup::CullAllQualityCullObjects() {
    for (QualityCullObject* cull : scene().FindObjectsOfType<QualityCullObject>()) cull->CullObject();
}

// Handles whose renderer is gone are passed over, and a scene without a colour grading object is
// simply left without one.
void QualitySetup::ReducedSetup(std::string_view logPrefix, int memoryMb) {
    engine::Log::Infof("{}{}", logPrefix, memoryMb);
    for (const auto& handle : CatMeshes)
        if (engine::SkinnedMeshRenderer* renderer = handle.Get()) renderer->SetMesh(HDCatMeshName);
    if (engine::GameObject* grading = scene().Find(kColourGradingObject)) scene().Destroy(*grading);
}

// Chooses between the low and standard distances first, then lets the high tier override the
// result. With the default fields, 1024 and 2048 megabytes both give 100, and 3072 gives 250.
void QualitySetup::ApplyCameraDistance(int memoryMb) {
    engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return;
    camera->farClipPlane =
        memoryMb <= MinMemoryForSD ? LowQualityCameraDistance : SDQualityCameraDistance;
    if (HighMemoryDevice(memoryMb)) camera->farClipPlane = HDQualityCameraDistance;
}

}  // namespace game
