/*
 * At start, packs the textures of the listed objects into one square atlas and gives their
 * renderers a shared material. Each texture takes a cell, and each textured mesh is copied with
 * its UVs squeezed into that cell. If the textures don't fit, the meshes and material lists stay
 * as they were.
 */
#include "engine/render/CombineMeshesAndTextures.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureFile.h"

#include <algorithm>
#include <map>

namespace engine {

// Loads on first use and caches the result in the material. A failed load is logged and gives
// null, which the caller must handle.
std::shared_ptr<const Texture> CombineMeshesAndTextures::MainTexture(MeshRenderer& renderer) {
    Material& material = renderer.material();
    if (!material.image && !material.texture.empty()) {
        std::string problem;
        material.image = LoadTexture(context().resources, material.texture, &problem);
        if (!material.image) Log::Warningf("{}: {}", gameObject().name, problem);
    }
    return material.image;
}

void CombineMeshesAndTextures::Start() {
    std::vector<MeshRenderer*> renderers;
    for (const Handle<GameObject>& object : objectsToCombine)
        if (GameObject* found = object.Get())
            if (MeshRenderer* renderer = found->GetComponent<MeshRenderer>())
                renderers.push_back(renderer);
    if (renderers.size() < 2) return;
    std::vector<std::shared_ptr<const Texture>> pictures;
    for (MeshRenderer* renderer : renderers) pictures.push_back(MainTexture(*renderer));
    std::vector<const Texture*> distinct;
    for (const auto& picture : pictures)
        if (picture && std::find(distinct.begin(), distinct.end(), picture.get()) == distinct.end())
            distinct.push_back(picture.get());
    const int cells = AtlasCellsPerSide(distinct.size());
    if (!pictures.front() || cells == 0 ||
        renderers.size() > static_cast<size_t>(cells) * static_cast<size_t>(cells)) {
        // The cells go by object index, so every object must find one in the atlas.
        Log::Warningf("{}: the textures of {} objects do not fit one atlas", gameObject().name,
                   renderers.size());
        return;
    }
    // The first texture's width sets the cell size for all: 256 with 2 cells per side gives a 512
    // atlas.
    const int block = pictures.front()->width;
    auto atlas = std::make_shared<Texture>(Texture::Blank(block * cells, block * cells));
    atlas->mipmaps = useMipMaps;
    std::map<const Texture*, glm::ivec2> placed;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Texture* picture = pictures[i].get();
        // Objects sharing a texture share the cell of the first one. With 2 cells per side, index
        // 3 lands in cell (1, 1).
        if (!picture || placed.count(picture)) continue;
        glm::ivec2 cell(static_cast<int>(i) % cells, static_cast<int>(i) / cells);
        CopyIntoCell(*atlas, *picture, cell.x, cell.y, block);
        placed[picture] = cell;
    }
    // Settings other than the image come from the first object's material.
    Material shared = renderers.front()->material();
    shared.image = atlas;
    for (size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer& renderer = *renderers[i];
        auto cell = placed.find(pictures[i].get());
        if (cell != placed.end() && renderer.sharedMesh()) {
            // A copy, because other objects may use the same mesh.
            auto moved = std::make_shared<Mesh>(*renderer.sharedMesh());
            const glm::vec2 corner(cell->second);
            // In cell (1, 0) of 2 per side, (0.5, 0.5) becomes (0.75, 0.25). UVs outside 0 to 1
            // would reach beyond the cell.
            for (glm::vec2& uv : moved->uvs) uv = (corner + uv) / static_cast<float>(cells);
            renderer.SetMesh(std::move(moved));
        }
        renderer.materials = {shared};
    }
}

void CombineMeshesAndTextures::Describe(TypeBuilder& builder) {
    builder.Field("objectsToCombine", &CombineMeshesAndTextures::objectsToCombine)
        .Field("useMipMaps", &CombineMeshesAndTextures::useMipMaps)
        .Field("textureFormat", &CombineMeshesAndTextures::textureFormat);
}

}  // namespace engine
