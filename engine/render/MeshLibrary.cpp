/*
 * Turns mesh references into shared meshes and keeps each one it has made, so later requests for
 * the same reference get the same object. Names only checks a reference, while Get builds the
 * primitive or decodes the file and stores the result. Both look among the stored meshes first and
 * put their problem text in the caller's error string.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/Resources.h"
#include "engine/render/GltfMesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

constexpr std::string_view kPrimitive = "primitive:";

// A null error pointer means the caller does not want the text, so it is dropped.
void Report(std::string* error, std::string problem) {
    if (error) *error = std::move(problem);
}

void ReportNoFile(std::string* error, std::string_view reference) {
    Report(error, "no mesh file '" + std::string(reference) + "'");
}

}  // namespace

// True for a file means only that it exists: Get can still fail on it when decoding.
bool MeshLibrary::Names(std::string_view reference, std::string* error) const {
    if (meshes_.find(reference) != meshes_.end()) return true;
    if (reference.starts_with(kPrimitive)) {
        if (PrimitiveFromName(reference.substr(kPrimitive.size()))) return true;
        Report(error, "no primitive named '" + std::string(reference.substr(kPrimitive.size())) + "'");
        return false;
    }
    if (resources_.Exists(reference)) return true;
    ReportNoFile(error, reference);
    return false;
}

std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view reference, std::string* error) {
    if (auto known = meshes_.find(reference); known != meshes_.end()) return known->second;
    std::shared_ptr<const Mesh> mesh;
    if (reference.starts_with(kPrimitive)) {
        if (!Names(reference, error)) return nullptr;
        // Names has just accepted this primitive name, so the lookup result can be dereferenced.
        mesh = std::make_shared<Mesh>(
            MakePrimitive(*PrimitiveFromName(reference.substr(kPrimitive.size()))));
    } else {
        // One look for the file, which also tells whether it is there.
        const std::optional<std::filesystem::path> file = resources_.Locate(reference);
        if (!file) {
            ReportNoFile(error, reference);
            return nullptr;
        }
        std::string problem;
        auto loaded = ReadGltfFile(*file, &problem);
        if (!loaded) {
            Report(error, std::string(reference) + ": " + problem);
            return nullptr;
        }
        mesh = std::make_shared<Mesh>(std::move(*loaded));
    }
    // Only successes are stored, so a reference that failed is tried afresh on the next call.
    meshes_.emplace(std::string(reference), mesh);
    return mesh;
}

MeshLibrary& MeshLibrary::Of(SceneContext& context) {
    return context.services.GetOrCreate<MeshLibrary>(context.resources);
}

}  // namespace engine
