/*
 * Adds a collider's triangles to a shared world-space mesh. Spheres and capsules reuse the unit
 * box, stretched to their bounds, while meshes bring their own vertices. Failures return before
 * the output is touched.
 */
#include "engine/physics/ColliderGeometry.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

bool AppendColliderTriangles(const Collider& collider, const Resources& resources,
                             MeshGeometry& out) {
    ColliderShape shape = collider.Shape();
    glm::vec3 size{0};
    std::shared_ptr<const MeshGeometry> mesh;
    switch (shape.kind) {
        case ColliderShape::Kind::None:
            return false;
        case ColliderShape::Kind::Box:
            size = shape.halfExtents * 2.0f;
            break;
        case ColliderShape::Kind::Sphere:
            size = glm::vec3(shape.radius * 2);
            break;
        case ColliderShape::Kind::Capsule:
            size = glm::vec3(shape.radius * 2);
            // Radius 0.5 and height 2 along y give a box of (1, 2, 1).
            size[shape.axis] = shape.height;
            break;
        case ColliderShape::Kind::Mesh: {
            std::string error;
            mesh = MeshGeometry::Load(resources, shape.mesh, &error);
            if (!mesh) {
                Log::Errorf("{} on '{}': {}", collider.type().name, collider.transform().Path(),
                            error);
                return false;
            }
            break;
        }
    }
    const MeshGeometry& source = mesh ? *mesh : MeshGeometry::UnitBox();
    // The unit box has edges of length 1, so the full size serves as its scale; mesh vertices
    // already have their local size.
    glm::vec3 scale = mesh ? glm::vec3(1) : size;
    glm::mat4 toWorld = collider.transform().localToWorldMatrix();
    // Indices must be shifted past the vertices already there: with 8 present, index 3 becomes 11.
    auto base = static_cast<uint32_t>(out.vertices.size());
    for (glm::vec3 v : source.vertices)
        out.vertices.push_back(glm::vec3(toWorld * glm::vec4(v * scale + shape.center, 1)));
    for (uint32_t index : source.indices) out.indices.push_back(base + index);
    return true;
}

}  // namespace engine
