#include "engine/render/MeshLibrary.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/Resources.h"
#include "engine/render/GltfMesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view reference, std::string* error) {
    if (auto known = meshes_.find(reference); known != meshes_.end()) return known->second;
    std::shared_ptr<const Mesh> mesh;
    constexpr std::string_view kPrimitive = "primitive:";
    if (reference.starts_with(kPrimitive)) {
        auto shape = PrimitiveFromName(reference.substr(kPrimitive.size()));
        if (!shape) {
            *error =
                "no primitive named '" + std::string(reference.substr(kPrimitive.size())) + "'";
            return nullptr;
        }
        mesh = std::make_shared<Mesh>(MakePrimitive(*shape));
    } else {
        auto file = resources_.Locate(reference);
        if (!file) {
            *error = "no mesh file '" + std::string(reference) + "'";
            return nullptr;
        }
        std::string problem;
        auto loaded = ReadGltfFile(*file, &problem);
        if (!loaded) {
            *error = std::string(reference) + ": " + problem;
            return nullptr;
        }
        mesh = std::make_shared<Mesh>(std::move(*loaded));
    }
    meshes_.emplace(std::string(reference), mesh);
    return mesh;
}

MeshLibrary& MeshLibrary::Of(SceneContext& context) {
    return context.services.GetOrCreate<MeshLibrary>(context.resources);
}

}  // namespace engine
