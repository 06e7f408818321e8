/*
 * Finds the full-screen filters of a scene, either those now showing or one by its effect's name,
 * and declares their fields.
 */
#include "engine/camera/CameraFilter.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

std::vector<CameraFilter*> CameraFilter::Showing(const Scene& scene) {
    std::vector<CameraFilter*> filters = scene.FindObjectsOfType<CameraFilter>();
    // Erasing in place keeps the scene order of the rest.
    std::erase_if(filters, [](const CameraFilter* f) { return !f->isActiveAndEnabled(); });
    return filters;
}

CameraFilter* CameraFilter::Find(const Scene& scene, std::string_view effectName) {
    // The enum value indexes the name table, so both must list the effects in the same order:
    // Sepia is 1 and reads names[1].
    for (CameraFilter* filter : scene.FindObjectsOfType<CameraFilter>(true))
        if (EnumNames<FilterEffect>::names[static_cast<size_t>(filter->effect)] == effectName)
            return filter;
    return nullptr;
}

void CameraFilter::Describe(TypeBuilder& builder) {
    builder.Field("effect", &CameraFilter::effect)
        .Field("intensity", &CameraFilter::intensity)
        .Field("tint", &CameraFilter::tint);
}

}  // namespace engine
