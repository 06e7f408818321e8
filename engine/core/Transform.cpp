/*
 * Keeps each object's local position, rotation and scale in a parent/child tree and derives the
 * world pose from them on demand. Writes go through the local setters, which skip unchanged values
 * and otherwise mark the transform and its subtree dirty. World setters first convert their
 * argument into the parent's space. World reads refresh dirty ancestors from the top down and
 * cache the result, so even const getters may write the caches. The links between transforms are
 * plain pointers, kept matched on both sides by SetParent and the destructor.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/math/MatrixProduct.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Bit for bit, so that writing back the pose already held (a held animation pose, a body at
// rest) leaves the cached world pose valid, while a signed zero still counts as a change.
template <class T>
bool SameLocalValue(const T& held, const T& written) {
    // Unlike ==, this also treats a NaN with the same bits as unchanged. T must have no padding
    // bytes, since they would be compared too.
    return std::memcmp(&held, &written, sizeof(T)) == 0;
}

}  // namespace

// Children are not destroyed here: they become roots and keep their local values, which now count
// as world values, so each one's cached pose has to be invalidated.
Transform::~Transform() {
    if (parent_) std::erase(parent_->children_, this);
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        child->Touch();
    }
}

// Every change of a local value or of the parent ends here. The version moves each time, even when
// the world pose is already dirty and the stamp stays put.
void Transform::Touch() {
    ++version_;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    // A dirty transform has only dirty descendants, because refreshing a child refreshes its
    // ancestors first. Stopping here is therefore enough, and repeated writes between reads do not
    // walk the subtree again.
    if (worldDirty_) return;
    worldDirty_ = true;
    ++worldStamp_;
    inverseDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
    if (!worldDirty_) return;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) lands at (7,0,0).
    const glm::mat4 local =
        MatrixProduct(MatrixProduct(glm::translate(glm::mat4(1), localPosition_),
                                    glm::mat4_cast(localRotation_)),
                      glm::scale(glm::mat4(1), localScale_));
    if (parent_) {
        parent_->RefreshWorld();
        world_ = MatrixProduct(parent_->world_, local);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // A product per component that ignores rotation; skew from a rotated child under an uneven
        // scale shows only in the matrix.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    inverseDirty_ = true;
}

uint32_t Transform::worldStamp() const {
    // A clean cache on the whole chain up means the next change above or here marks this
    // transform dirty again, and so moves the stamp.
    RefreshWorld();
    return worldStamp_;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before relinking, since these getters go through the old parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldDirty();
    if (worldPositionStays) {
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 gives a local 3; a zero parent axis gives 0
        // instead of a division by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    }
    // Needed even after the setters above: the scale was written directly, and without
    // worldPositionStays no local value changed although the parent did.
    Touch();
}

// An empty path gives this transform. Only the first child matching each segment is followed, with
// no backtracking: if two children are named "A" and just the second holds "B", "A/B" finds
// nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as its own child here, which also makes SetParent refuse to parent it to
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Starts with the root's own name, whereas Find starts at the children: for "A/B/C", A finds C by
// "B/C".
std::string Transform::Path() const {
    std::string path = owner_.name;
    for (const Transform* t = parent_; t; t = t->parent_) path = t->owner_.name + "/" + path;
    return path;
}

void Transform::SetLocalPosition(glm::vec3 position) {
    if (SameLocalValue(localPosition_, position)) return;
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Normalized before comparing, so writing an identity with w = 2 over a held identity changes
    // nothing.
    const glm::quat normalized = glm::normalize(rotation);
    if (SameLocalValue(localRotation_, normalized)) return;
    localRotation_ = normalized;
    Touch();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    if (SameLocalValue(localScale_, scale)) return;
    localScale_ = scale;
    Touch();
}

glm::vec3 Transform::localEulerAngles() const {
    return EulerFromQuat(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    RefreshWorld();
    return glm::vec3(world_[3]);
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    RefreshWorld();
    return worldRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return EulerFromQuat(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    RefreshWorld();
    return worldScale_;
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::mat4 Transform::localToWorldMatrix() const {
    RefreshWorld();
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    RefreshWorld();
    // Inverted only when asked for, then reused until the world matrix is rebuilt, so placing many
    // children under a still parent costs one inversion.
    if (inverseDirty_) {
        worldInverse_ = glm::inverse(world_);
        inverseDirty_ = false;
    }
    return worldInverse_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1));
}

// Rotation only: unlike TransformPoint, scale and position have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

// A Self translation is turned but not scaled: (0,0,2) moves two world units along forward().
void Transform::Translate(glm::vec3 translation, Space relativeTo) {
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    Rotate(QuatFromEuler(eulerDegrees), relativeTo);
}

void Transform::Rotate(glm::quat turn, Space relativeTo) {
    // Multiplying on the right turns about the transform's own axes; on the left, about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    // Compares the squared length, so an axis shorter than about 1e-6 is ignored rather than
    // normalized from near zero.
    if (glm::dot(axis, axis) < 1e-12f) return;
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // A 90 degree turn about (0,1,0) around the origin takes (1,0,0) to (0,0,-1); the rotation
    // below gets the same turn.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(glm::vec3 worldPosition, glm::vec3 worldUp) {
    glm::vec3 direction = worldPosition - position();
    // A target at nearly the same position gives no direction, so the current rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

}  // namespace engine
