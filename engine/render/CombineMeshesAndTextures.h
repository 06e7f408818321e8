#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Texture;

/// Puts the main textures of a list of objects into one square atlas when it starts, gives every
/// object one shared material with that atlas and moves its texture coordinates into its cell.
class CombineMeshesAndTextures : public Component {
public:
    static constexpr std::string_view TypeName = "CombineMeshesAndTextures";
    /// The objects whose textures are combined.
    std::vector<Handle<GameObject>> objectsToCombine;
    /// Whether the atlas has smaller levels for distant surfaces.
    bool useMipMaps = true;
    /// Pixel format of the atlas ("RGB24", the only one pictures are kept in).
    std::string textureFormat = "RGB24";

    /// Builds the atlas and applies it (nothing with fewer than two objects).
    void Start() override;
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    std::shared_ptr<const Texture> MainTexture(class MeshRenderer& renderer);
};

}  // namespace engine
