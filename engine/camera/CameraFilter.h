#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"

#include <array>
#include <vector>

namespace engine {

class Scene;

/// The full-screen colour effects the renderer knows.
enum class FilterEffect { Grayscale, Sepia, Invert, Tint, Dream, Drunk, Blur, Vignette };

template <>
struct EnumNames<FilterEffect> {
    static constexpr std::array<std::string_view, 8> names = {
        "Grayscale", "Sepia", "Invert", "Tint", "Dream", "Drunk", "Blur", "Vignette"};
};

/// A full-screen effect on the camera it sits on: shown while the component is enabled.
class CameraFilter : public Component {
public:
    static constexpr std::string_view TypeName = "CameraFilter";
    /// The effect.
    FilterEffect effect = FilterEffect::Grayscale;
    /// Strength from 0 to 1.
    float intensity = 1;
    /// Colour of the tint effect.
    Color tint{1, 0.8f, 0.6f, 1};

    /// The filters showing in a scene, in scene order, for the renderer.
    static std::vector<CameraFilter*> Showing(const Scene& scene);
    /// The first filter of a scene with an effect name ("Dream", "Drunk", ...), shown or not.
    static CameraFilter* Find(const Scene& scene, std::string_view effectName);
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
