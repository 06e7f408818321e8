#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// Clearing helpers shared by the furnishing scene's list and spots.
struct HouseChildren {
    /// Destroys every child of a transform (nothing when it is absent).
    static void DestroyAll(engine::Scene& scene, engine::Transform* parent);
};

}  // namespace game
