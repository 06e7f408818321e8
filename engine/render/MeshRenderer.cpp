#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshLibrary.h"

namespace engine {

void MeshRenderer::Awake() {
    if (!mesh.empty()) SetMesh(mesh);
}

void MeshRenderer::SetMesh(std::string reference) {
    std::string problem;
    auto found = MeshLibrary::Of(context()).Get(reference, &problem);
    if (!found) {
        missing_.Warn(*this, "mesh", problem);
        return;
    }
    loaded_ = std::move(found);
    mesh = std::move(reference);
}

void MeshRenderer::Describe(TypeBuilder& builder) {
    Renderer::Describe(builder);
    builder.Field("mesh", &MeshRenderer::mesh);
}

}  // namespace engine
