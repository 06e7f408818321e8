#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"

#include <array>

namespace engine {

/// Kinds of light.
enum class LightType { Directional, Point, Spot };

template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::string_view, 3> names = {"Directional", "Point", "Spot"};
};

/// A light source; a directional light shines along its object's forward axis.
class Light : public Component {
public:
    static constexpr std::string_view TypeName = "Light";
    /// The kind of light.
    LightType type = LightType::Directional;
    /// Light colour.
    Color color;
    /// Brightness.
    float intensity = 1;
    /// Reach of a point or spot light.
    float range = 10;
    /// Cone angle of a spot light, in degrees.
    float spotAngle = 30;
    /// Whether the light casts shadows.
    bool shadows = false;

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
