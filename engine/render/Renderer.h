#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/core/MissingNames.h"

#include <string_view>
#include <vector>

namespace engine {

/// Base of what draws something: materials, shadows and the light-map slot. Switching the
/// component off hides it.
class Renderer : public Component {
public:
    static constexpr std::string_view TypeName = "Renderer";
    /// The materials, one per sub-mesh.
    std::vector<Material> materials;
    /// Light-map this object is baked into (-1: none).
    int lightmapIndex = -1;
    /// Scale (x, y) and offset (z, w) of the object's area in its light-map.
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};
    /// Whether the object casts shadows.
    bool castShadows = true;

    /// The first material (one is added when there is none).
    Material& material();
    /// The material with a name; nullptr with one warning naming the object when there is none.
    Material* FindMaterial(std::string_view name);
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

protected:
    /// Reports each missing name once.
    MissingNames missing_;
};

}  // namespace engine
