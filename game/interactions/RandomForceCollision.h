#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

namespace game {

/// A kicker: whatever with the right tag runs into its object is kicked away with a little
/// random drift.
class RandomForceCollision : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RandomForceCollision";
    /// Tag of the objects kicked.
    std::string Tag;
    /// The kick; each kick adds its jitter to it for good.
    glm::vec3 GeneralForceDirection{0};
    /// Largest jitter per axis and kick.
    float maxRandom = 0.1f;

    /// Kicks a tagged object that runs in.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Tag", &RandomForceCollision::Tag)
            .Field("GeneralForceDirection", &RandomForceCollision::GeneralForceDirection)
            .Field("maxRandom", &RandomForceCollision::maxRandom);
    }
};

}  // namespace game
