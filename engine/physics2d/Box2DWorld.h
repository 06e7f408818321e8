#pragma once

#include <memory>

namespace engine {

class Physics2DWorld;
class Scene;

/// The 2D physics world of a scene, simulated with Box2D.
std::unique_ptr<Physics2DWorld> MakeBox2DWorld(Scene& scene);

}  // namespace engine
