/*
 * Turns a group of colliders into one Bullet collision shape. The constructor asks each collider
 * for its local description, Make builds the matching Bullet shape at world scale, and the root
 * becomes either that single shape or a compound that gives each child its pose. Bullet only
 * borrows the shapes and mesh arrays, so Storage owns them for the life of this object. ColliderAt
 * leads from a child index back to a collider, which relies on colliders_ and the compound's
 * children being filled in the same order.
 */
#include "engine/physics/BulletShapes.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshGeometry.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

// Bullet keeps raw pointers into these buffers. The outer vectors may still grow: moving an inner
// vector or a unique_ptr leaves its heap block where it is.
struct BulletShapes::Storage {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes;
    std::vector<std::vector<float>> vertices;
    std::vector<std::vector<int>> indices;
};

BulletShapes::BulletShapes(const std::vector<Entry>& entries, bool moving,
                           const Resources& resources)
    : storage_(std::make_unique<Storage>()) {
    struct Built {
        btCollisionShape* shape;
        btTransform pose;
        Collider* collider;
    };
    std::vector<Built> built;
    for (const Entry& entry : entries) {
        ColliderShape description = entry.collider->Shape();
        if (description.kind == ColliderShape::Kind::None) continue;
        glm::vec3 scale = glm::abs(entry.scale);
        btCollisionShape* shape = Make(description, scale, moving, resources, *entry.collider);
        if (!shape) continue;
        // The centre is scaled, then rotated, then moved: centre (0, 1, 0) at scale 2 with no
        // rotation lands 2 above the entry's position.
        glm::vec3 offset = entry.position + entry.rotation * (description.center * scale);
        btTransform pose(
            btQuaternion(entry.rotation.x, entry.rotation.y, entry.rotation.z, entry.rotation.w),
            btVector3(offset.x, offset.y, offset.z));
        built.push_back({shape, pose, entry.collider});
    }
    // With no usable collider the root stays null and colliders_ stays empty.
    if (built.empty()) return;
    // A bare shape has no pose of its own, so it can be the root only when it sits unrotated at
    // the group's origin; even a lone offset collider needs a compound.
    bool identity = built.size() == 1 && built[0].pose.getOrigin().isZero() &&
                    built[0].pose.getRotation() == btQuaternion::getIdentity();
    for (const Built& b : built) colliders_.push_back(b.collider);
    if (identity) {
        root_ = built[0].shape;
        return;
    }
    // The false turns off the compound's dynamic AABB tree. The compound doesn't own its children;
    // storage_ does.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(built.size()));
    for (const Built& b : built) compound->addChildShape(b.pose, b.shape);
    compound_ = true;
    root_ = compound.get();
    storage_->shapes.push_back(std::move(compound));
}

// Defaulted here because Storage is only declared in the header, and unique_ptr needs the complete
// type to delete it.
BulletShapes::~BulletShapes() = default;

Collider* BulletShapes::ColliderAt(int childIndex) const {
    // For a single shape the index is ignored, as Bullet may pass -1 or a triangle index there. In
    // a compound a negative index counts as child 0.
    size_t index = compound_ ? static_cast<size_t>(std::max(childIndex, 0)) : 0;
    return index < colliders_.size() ? colliders_[index].Get() : nullptr;
}

btCollisionShape* BulletShapes::Make(const ColliderShape& shape, glm::vec3 scale, bool moving,
                                     const Resources& resources, const Collider& collider) {
    std::unique_ptr<btCollisionShape> made;
    // A sphere can't be stretched, so it takes the largest scale: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    float largest = std::max({scale.x, scale.y, scale.z});
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            glm::vec3 half = shape.halfExtents * scale;
            made = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
            break;
        }
        case ColliderShape::Kind::Sphere:
            made = std::make_unique<btSphereShape>(shape.radius * largest);
            break;
        case ColliderShape::Kind::Capsule: {
            float across = std::max(scale[(shape.axis + 1) % 3], scale[(shape.axis + 2) % 3]);
            float radius = shape.radius * across;
            // Bullet's capsule height leaves out the caps. Radius 0.5 and height 2 along y at
            // scale (1, 2, 1) give a cylinder of 4 - 1 = 3; at scale (3, 1, 1) the radius is 1.5
            // and 2 - 3 is clamped to 0, leaving a sphere.
            float cylinder = std::max(0.0f, shape.height * scale[shape.axis] - 2 * radius);
            if (shape.axis == 0) made = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (shape.axis == 1) made = std::make_unique<btCapsuleShape>(radius, cylinder);
            if (shape.axis == 2) made = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            std::string error;
            std::shared_ptr<const MeshGeometry> mesh =
                MeshGeometry::Load(resources, shape.mesh, &error);
            if (!mesh) {
                Log::Errorf("{} on '{}': {}; it gets no collision shape", collider.type().name,
                            collider.transform().Path(), error);
                return nullptr;
            }
            std::vector<float>& vertices = storage_->vertices.emplace_back();
            for (glm::vec3 v : mesh->vertices) {
                glm::vec3 scaled = v * scale;
                vertices.insert(vertices.end(), {scaled.x, scaled.y, scaled.z});
            }
            // Bullet's BVH triangle mesh is meant for static objects, so a moving group gets a
            // hull instead. optimizeConvexHull drops the points that aren't hull corners, which
            // makes queries cheaper.
            if (moving) {
                auto hull = std::make_unique<btConvexHullShape>(
                    vertices.data(), static_cast<int>(mesh->vertices.size()), 3 * sizeof(float));
                hull->optimizeConvexHull();
                made = std::move(hull);
                break;
            }
            std::vector<int>& indices =
                storage_->indices.emplace_back(mesh->indices.begin(), mesh->indices.end());
            // The array copies neither indices nor vertices, so both must already be in storage_
            // and must not be resized afterwards.
            auto& array =
                storage_->meshes.emplace_back(std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                    static_cast<int>(mesh->vertices.size()), vertices.data(), 3 * sizeof(float)));
            made = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
            break;
        }
        case ColliderShape::Kind::None:
            return nullptr;
    }
    storage_->shapes.push_back(std::move(made));
    return storage_->shapes.back().get();
}

}  // namespace engine
