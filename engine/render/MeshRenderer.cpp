/*
 * Connects a renderer to its mesh, either by reference through the shared MeshLibrary or handed
 * over directly. Awake only checks the reference and marks it pending; the first loadedMesh call
 * then fetches it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshLibrary.h"

namespace engine {

void MeshRenderer::Awake() {
    if (mesh.empty()) return;
    std::string problem;
    if (MeshLibrary::Of(context()).Names(mesh, &problem))
        decodePending_ = true;
    else
        missing_.Warn(*this, "mesh", problem);
}

const std::shared_ptr<const Mesh>& MeshRenderer::loadedMesh() const {
    if (decodePending_) {
        // Cleared before the fetch, so a mesh that fails to decode is tried once, not on every
        // call.
        decodePending_ = false;
        std::string problem;
        loaded_ = MeshLibrary::Of(context()).Get(mesh, &problem);
        if (!loaded_) const_cast<MissingNames&>(missing_).Warn(*this, "mesh", problem);
    }
    return loaded_;
}

void MeshRenderer::SetMesh(std::string reference) {
    std::string problem;
    auto found = MeshLibrary::Of(context()).Get(reference, &problem);
    if (!found) {
        missing_.Warn(*this, "mesh", problem);
        return;
    }
    // Without this, a fetch still pending from Awake would later replace the mesh set here.
    decodePending_ = false;
    loaded_ = std::move(found);
    mesh = std::move(reference);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> made) {
    decodePending_ = false;
    loaded_ = std::move(made);
}

void MeshRenderer::Describe(TypeBuilder& builder) {
    Renderer::Describe(builder);
    builder.Field("mesh", &MeshRenderer::mesh);
}

}  // namespace engine
