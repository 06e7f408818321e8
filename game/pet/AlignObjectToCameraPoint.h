#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

#include <array>

namespace engine {
class Camera;
}

namespace game {

/// Keeps an object placed in front of a camera in a corner of its view, whatever the screen's
/// shape.
class AlignObjectToCameraPoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AlignObjectToCameraPoint";
    /// The corners.
    enum class Align { BottomLeft = 0, TopRight = 1 };
    /// The camera whose view it sits in.
    engine::Handle<engine::Camera> camera;
    /// The corner.
    Align AlignPoint = Align::BottomLeft;

    /// Announces itself.
    void Start() override;
    /// Moves the object into the corner at its distance from the camera.
    void Update() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("camera", &AlignObjectToCameraPoint::camera)
            .Field("AlignPoint", &AlignObjectToCameraPoint::AlignPoint);
    }
};

}  // namespace game

/// The corners by name.
template <>
struct engine::EnumNames<game::AlignObjectToCameraPoint::Align> {
    static constexpr std::array<std::string_view, 2> names = {"BottomLeft", "TopRight"};
};
