#pragma once

#include <glm/glm.hpp>

namespace engine {
class Collider;
class GameObject;
class Random;
class Transform;
}  // namespace engine

namespace game {

/// The steps that the point movers share: where a leg ends, how long it takes, and the markers
/// that make a runner vanish on its way.
struct PointMove {
    /// Tag of the markers that make a runner vanish.
    static constexpr const char* kRunToPoint = "RunToPoint";

    /// The end of a leg: the point's x and z, at its height or at the mover's own.
    static glm::vec3 Target(const engine::Transform& mover, const engine::Transform& point,
                            bool usePointHeight);
    /// The length of a leg: between 1 and 1.5 times the base seconds.
    static float Duration(engine::Random& random, float speed);
    /// Turns the mover to face a point and starts a linear move tween there; returns its length.
    static float StartLeg(engine::Transform& mover, const engine::Transform& point, float speed,
                          bool usePointHeight, bool face);
    /// Destroys the mover when a marker enters its trigger volume and that is wanted.
    static void OnMarker(engine::GameObject& mover, engine::Collider& entering,
                         bool destroyOnArrival);
};

}  // namespace game
