#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <vector>

namespace game {

/// Gives identical people a variety of outfits: a material drawn at random for the first
/// skinned mesh of the object or its children.
class RandomMaterial : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RandomMaterial";
    /// The outfits drawn from.
    std::vector<engine::Material> Materials;

    /// Draws an outfit when there is a choice.
    void Start() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Materials", &RandomMaterial::Materials);
    }
};

}  // namespace game
