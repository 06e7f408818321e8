#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// A mesh deformed by a skeleton; headless it stands still and draws like a mesh renderer.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr std::string_view TypeName = "SkinnedMeshRenderer";
    /// The skeleton's root bone.
    Handle<Transform> rootBone;

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
