#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Which frame a relative move or turn is expressed in.
enum class Space { Self, World };

/// Position, rotation and scale of an object relative to its parent, and the object hierarchy.
class Transform : public Object {
public:
    /// A transform at the origin, owned by its object.
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform() override;

    /// The object this transform belongs to.
    GameObject& gameObject() const { return owner_; }
    /// The parent transform, or nullptr for a root.
    Transform* parent() const { return parent_; }
    /// The topmost ancestor (this transform for a root).
    Transform& root();
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// The children in order.
    const std::vector<Transform*>& children() const { return children_; }
    /// Number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at an index (the caller checks the range).
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    /// The descendant at a relative path of child names separated by "/", or nullptr.
    Transform* Find(std::string_view path) const;
    /// Whether this is the ancestor itself or lies under it.
    bool IsChildOf(const Transform& ancestor) const;
    /// Position among the parent's children.
    int GetSiblingIndex() const;
    /// Moves to a position among the parent's children.
    void SetSiblingIndex(int index);
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;

    /// Position relative to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(glm::vec3 position);
    /// Rotation relative to the parent.
    glm::quat localRotation() const { return localRotation_; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(glm::quat rotation);
    /// Scale relative to the parent.
    glm::vec3 localScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(glm::vec3 scale);
    /// Local rotation as Euler degrees.
    glm::vec3 localEulerAngles() const;
    /// Sets the local rotation from Euler degrees.
    void SetLocalEulerAngles(glm::vec3 degrees);

    /// World position.
    glm::vec3 position() const;
    /// Sets the world position.
    void SetPosition(glm::vec3 position);
    /// World rotation.
    glm::quat rotation() const;
    /// Sets the world rotation.
    void SetRotation(glm::quat rotation);
    /// World rotation as Euler degrees.
    glm::vec3 eulerAngles() const;
    /// Sets the world rotation from Euler degrees.
    void SetEulerAngles(glm::vec3 degrees);
    /// Product of the scales up the hierarchy (exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;
    /// Sets world position and rotation together.
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    /// Matrix from local to world space.
    glm::mat4 localToWorldMatrix() const;
    /// Matrix from world to local space.
    glm::mat4 worldToLocalMatrix() const;
    /// A local point in world space.
    glm::vec3 TransformPoint(glm::vec3 point) const;
    /// A world point in local space.
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    /// A local direction in world space (rotation only).
    glm::vec3 TransformDirection(glm::vec3 direction) const;
    /// A world direction in local space (rotation only).
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
    /// World +Z of this transform.
    glm::vec3 forward() const;
    /// World +X of this transform.
    glm::vec3 right() const;
    /// World +Y of this transform.
    glm::vec3 up() const;

    /// Moves by a translation in the given space.
    void Translate(glm::vec3 translation, Space relativeTo = Space::Self);
    /// Turns by Euler degrees in the given space.
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    /// Turns by a rotation in the given space.
    void Rotate(glm::quat turn, Space relativeTo = Space::Self);
    /// Turns about an axis through a world point.
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    /// Turns so that +Z points at a world position.
    void LookAt(glm::vec3 worldPosition, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    /// Counter that grows whenever this transform's local pose or parent changes.
    uint64_t LocalVersion() const { return version_; }
    /// Counter that moves whenever the world pose may have changed (own, parent or any ancestor
    /// change) since it was last read; reading it brings the cached world pose up to date.
    uint32_t worldStamp() const;
    /// Whether the world pose is still the one seen when worldStamp() returned the stamp: the
    /// cache is clean then, so nothing is computed (the check for every static physics record).
    bool WorldUnchangedSince(uint32_t stamp) const { return stamp == worldStamp_; }

private:
    // A change of the local pose or the parent: the world pose of this transform and of every
    // descendant is computed again when next read.
    void Touch();
    void MarkWorldDirty();
    void RefreshWorld() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    // The world pose, cached. A dirty transform has only dirty descendants, so marking stops at
    // the first one already dirty.
    mutable glm::mat4 world_{1};
    mutable glm::mat4 worldInverse_{1};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::vec3 worldScale_{1, 1, 1};
    mutable uint32_t worldStamp_ = 0;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
};

}  // namespace engine
