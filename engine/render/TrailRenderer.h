#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <deque>

namespace engine {

/// A trail behind a moving object: the positions of the last few seconds.
class TrailRenderer : public Component {
public:
    static constexpr std::string_view TypeName = "TrailRenderer";
    /// Seconds a trail point lasts.
    float time = 1;
    /// Shortest distance between two recorded points.
    float minVertexDistance = 0.1f;
    /// Trail width.
    float width = 0.1f;
    /// Trail colour.
    Color color;

    /// One recorded point.
    struct Point {
        /// World position.
        glm::vec3 position{0, 0, 0};
        /// Game time when it was recorded.
        float recorded = 0;
    };

    /// Records the object's position and forgets old points.
    void LateUpdate() override;
    /// The trail from oldest to newest.
    const std::deque<Point>& points() const { return points_; }
    /// Forgets the trail.
    void Clear() { points_.clear(); }
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    std::deque<Point> points_;
};

}  // namespace engine
