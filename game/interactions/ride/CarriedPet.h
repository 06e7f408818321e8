#pragma once

#include "engine/core/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// The pet's side of every ride and drive: it finds the pet's root "CharController" and its
/// shadow "ShadowFollow", seats the pet (kinematic, shadow off) and keeps it on the seat every
/// frame, and sets it down again where it is safe (shadow on, kinematic off). The pet follows
/// the seat instead of being parented to the ride, so a ride destroyed under it never takes
/// the pet along.
class CarriedPet {
public:
    /// Finds the pet's root and shadow in a scene (each may be missing).
    void Find(engine::Scene& scene);
    /// Seats the pet: it takes the seat's position and rotation and stays on it. A second
    /// mount while carried keeps the first start point, so the pet returns where it got on.
    void Mount(engine::Transform& seat);
    /// Moves the pet to its seat again, while carried and the seat lives.
    void Follow();
    /// Sets the pet down at the safe point nearest to a wanted one and gives it back to
    /// physics and its shadow; nothing when it is not carried.
    void SetDown(glm::vec3 wanted);
    /// Sets the pet down where it stood before it got on, in the rotation it had.
    void SetDownAtStart();
    /// Whether the pet is on a seat.
    bool carrying() const { return carrying_; }
    /// The pet's root, or nullptr.
    engine::GameObject* pet() const { return pet_.Get(); }
    /// The pet's shadow, or nullptr.
    engine::GameObject* shadow() const { return shadow_.Get(); }
    /// Where the pet stood before it got on.
    glm::vec3 startPoint() const { return startPoint_; }

private:
    void SetKinematic(bool kinematic);

    engine::Handle<engine::GameObject> pet_;
    engine::Handle<engine::GameObject> shadow_;
    engine::Handle<engine::Transform> seat_;
    glm::vec3 startPoint_{0};
    glm::quat startRotation_{1, 0, 0, 0};
    bool carrying_ = false;
};

}  // namespace game
