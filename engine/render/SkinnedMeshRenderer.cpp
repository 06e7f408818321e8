/*
 * Declares the inherited mesh renderer fields first, then adds the root bone.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder& builder) {
    MeshRenderer::Describe(builder);
    builder.Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

}  // namespace engine
