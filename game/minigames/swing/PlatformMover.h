#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

namespace game {

/// A platform of the swinging game: it takes a random width, slides in from the right to a
/// random spot, scrolls left with the others after each landing and is removed off screen.
class PlatformMover : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlatformMover";
    /// The platform's top.
    engine::Handle<engine::GameObject> childHead;
    /// The platform's pillar.
    engine::Handle<engine::GameObject> childBody;
    /// Its gem, if any.
    engine::Handle<engine::GameObject> itemInside;
    /// Scrolling speed, units per second.
    float speed = 3;
    /// Whether it slides in when it starts.
    bool canGoToPosition = false;
    /// Where it comes to rest: x and the depth z.
    glm::vec2 targetPosition{0};
    /// The x it slides in from.
    float startPosition = 15;
    /// Its width at a width modifier of 1.
    float targetWidth = 0.5f;
    /// Width in steps of targetWidth (1, 2 or 3).
    int widthModifier = 1;

    void Start() override;
    void Update() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("childHead", &PlatformMover::childHead)
            .Field("childBody", &PlatformMover::childBody)
            .Field("itemInside", &PlatformMover::itemInside)
            .Field("speed", &PlatformMover::speed)
            .Field("canGoToPosition", &PlatformMover::canGoToPosition)
            .Field("targetPosition", &PlatformMover::targetPosition)
            .Field("startPosition", &PlatformMover::startPosition)
            .Field("targetWidth", &PlatformMover::targetWidth)
            .Field("widthModifier", &PlatformMover::widthModifier);
    }

private:
    float slide_ = 1;
};

}  // namespace game
