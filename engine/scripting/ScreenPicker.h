#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class GameObject;
class Scene;

/// Finds what a touch at a screen point lands on, in the order the interface is drawn: canvases
/// by sort order, each drawn parent before its children, so the last drawn widget under a point
/// is the one on top. Panels with colour, shown images and input widgets catch touches; texts
/// and empty rectangles let them through.
struct ScreenPicker {
    /// The top widget under a screen point, or nullptr.
    static GameObject* TopAt(Scene& scene, glm::vec2 point);
    /// A point of the object's rectangle where a touch reaches it (or one of its children), the
    /// centre first; nullopt when it is off screen or covered everywhere.
    static std::optional<glm::vec2> ReachablePoint(Scene& scene, const GameObject& widget);
};

}  // namespace engine
