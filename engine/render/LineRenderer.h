#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// A line through a list of points (an aiming line, a leash).
class LineRenderer : public Component {
public:
    static constexpr std::string_view TypeName = "LineRenderer";
    /// The points, in world space or in the object's space.
    std::vector<glm::vec3> positions;
    /// Whether the points are in world space.
    bool useWorldSpace = true;
    /// Width at the first point.
    float startWidth = 0.1f;
    /// Width at the last point.
    float endWidth = 0.1f;
    /// Line colour.
    Color color;

    /// The points in world space.
    std::vector<glm::vec3> WorldPositions() const;
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
