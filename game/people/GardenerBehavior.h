#pragma once

#include "game/people/PeopleBehavior.h"

#include <glm/glm.hpp>

namespace game {

/// A gardener chopping wood; startled, he goes back to his block and chops again twenty seconds
/// later.
class GardenerBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "GardenerBehavior";
    /// Seconds until he chops again after being startled.
    static constexpr float kReturnSeconds = 20;

    /// Remembers where he chops.
    void Start() override;
    /// Schedules his return to chopping.
    void HandleInteraction() override;
    /// Back at the block, chopping wood.
    void StartChopping();
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b);

private:
    glm::vec3 initialPosition_{0};
    glm::vec3 initialRotation_{0};
};

}  // namespace game
