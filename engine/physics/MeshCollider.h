#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A collider made of a mesh's triangles: exact for static scenery; on a moving rigid body the
/// convex hull of its vertices is used.
class MeshCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "MeshCollider";
    /// The mesh: a JSON mesh resource path ("meshes/ramp") or "primitive:box", "primitive:plane",
    /// "primitive:quad".
    std::string Mesh;

    ColliderShape Shape() const override;

    /// Declares the mesh field.
    static void Describe(TypeBuilder& b) {
        Collider::Describe(b);
        b.Field("Mesh", &MeshCollider::Mesh);
    }
};

}  // namespace engine
