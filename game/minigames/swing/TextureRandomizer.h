#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace game {

/// Gives its renderer one skin of a list, chosen for the round: type 0 follows the background
/// pick, type 1 the platform pick.
class TextureRandomizer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TextureRandomizer";
    /// 0 = background, 1 = platform (the data key "type" names the component itself).
    int textureType = 0;
    /// The skins' textures.
    std::vector<std::string> availableTextures;
    /// The skins' tints (where the art is plain colour).
    std::vector<engine::Color> availableTints;

    /// Applies the skin of the round's pick for this type.
    void Start() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
