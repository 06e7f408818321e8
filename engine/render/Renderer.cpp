/*
 * Gives access to a renderer's materials by position or name and declares its fields.
 */
#include "engine/render/Renderer.h"

namespace engine {

// The reference points into the vector, so adding materials later can invalidate it.
Material& Renderer::material() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

Material* Renderer::FindMaterial(std::string_view name) {
    // With duplicate names the first one wins.
    for (Material& m : materials)
        if (m.name == name) return &m;
    missing_.Warn(*this, "material", name);
    return nullptr;
}

void Renderer::Describe(TypeBuilder& builder) {
    builder.Field("materials", &Renderer::materials)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Field("castShadows", &Renderer::castShadows);
}

}  // namespace engine
