#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

namespace game {

/// Pops its object in: it starts at a small size and grows back to its own after a delay.
class TransformPop : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TransformPop";
    /// The size it starts at.
    glm::vec3 InitialSize{0};
    /// Seconds of the growth.
    float Time = 0;
    /// Seconds before it grows.
    float Delay = 0;
    /// The easing of the growth.
    engine::Ease TweenType = engine::Ease::Linear;

    /// Shrinks the object and schedules the pop.
    void Start() override;
    /// Grows the object back to its own size.
    void Pop();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("InitialSize", &TransformPop::InitialSize)
            .Field("Time", &TransformPop::Time)
            .Field("Delay", &TransformPop::Delay)
            .Field("TweenType", &TransformPop::TweenType)
            .Operation("Pop", &TransformPop::Pop);
    }

private:
    glm::vec3 endSize_{1};
};

}  // namespace game
