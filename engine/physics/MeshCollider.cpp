/*
 * Passes the mesh path on without loading it, so a bad path surfaces only when geometry is built.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

ColliderShape MeshCollider::Shape() const {
    if (Mesh.empty()) return Unusable("no mesh is set");
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.center = Center;
    shape.mesh = Mesh;
    return shape;
}

}  // namespace engine
