#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>
#include <vector>

namespace engine {
class Services;
}

namespace game {

/// Device quality tiers from the device's memory, and the per-scene quality switches: the cat
/// mesh, colour grading, texture filtering and the camera's draw distance.
class QualitySetup : public engine::Component {
public:
    static constexpr std::string_view TypeName = "QualitySetup";
    /// Megabytes above which a device is no longer a low-memory one.
    static constexpr int MinMemoryForSD = 1024;
    /// Megabytes from which a device is a high-memory one.
    static constexpr int MinMemoryForHD = 3072;

    /// Resource of the cat mesh that low and standard devices use.
    std::string HDCatMeshName = "cu_cat_mesh_external";
    /// The cat models' renderers that get that mesh.
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> CatMeshes;
    /// Whether the main camera's draw distance follows the tier.
    bool SetCameraDistance = false;
    /// Draw distance on low-memory devices.
    float LowQualityCameraDistance = 100;
    /// Draw distance from standard devices up.
    float SDQualityCameraDistance = 100;
    /// Draw distance on high-memory devices.
    float HDQualityCameraDistance = 250;
    /// Kept from the scene data; the desktop build has no editor quality.
    bool EditorLowQuality = true;

    /// Memory of the device in megabytes.
    static int SystemMemory(engine::Services& services);
    /// At most 1024 megabytes.
    static bool LowMemoryDevice(int memoryMb) { return memoryMb <= MinMemoryForSD; }
    /// Above 1024 and below 3072 megabytes.
    static bool StandardMemoryDevice(int memoryMb) {
        return memoryMb > MinMemoryForSD && memoryMb < MinMemoryForHD;
    }
    /// At least 3072 megabytes.
    static bool HighMemoryDevice(int memoryMb) { return memoryMb >= MinMemoryForHD; }
    /// Whether the flag of the tier a memory size falls in is set (the tiers never overlap).
    static bool TierMarked(int memoryMb, bool low, bool standard, bool high) {
        return (low && LowMemoryDevice(memoryMb)) || (standard && StandardMemoryDevice(memoryMb)) ||
               (high && HighMemoryDevice(memoryMb));
    }
    /// Whether the device of a process is a low-memory one.
    static bool LowMemoryDevice(engine::Services& services) {
        return LowMemoryDevice(SystemMemory(services));
    }

    /// Applies the tier's setups once.
    void Awake() override;
    /// Removes every object of the scene that carries a quality cull component.
    void CullAllQualityCullObjects();
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("HDCatMeshName", &QualitySetup::HDCatMeshName)
            .Field("CatMeshes", &QualitySetup::CatMeshes)
            .Field("SetCameraDistance", &QualitySetup::SetCameraDistance)
            .Field("LowQualityCameraDistance", &QualitySetup::LowQualityCameraDistance)
            .Field("SDQualityCameraDistance", &QualitySetup::SDQualityCameraDistance)
            .Field("HDQualityCameraDistance", &QualitySetup::HDQualityCameraDistance)
            .Field("EditorLowQuality", &QualitySetup::EditorLowQuality)
            .Operation("CullAllQualityCullObjects", &QualitySetup::CullAllQualityCullObjects);
    }

private:
    void ReducedSetup(std::string_view logPrefix, int memoryMb);
    void ApplyCameraDistance(int memoryMb);
};

}  // namespace game
