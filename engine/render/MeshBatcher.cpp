#include "engine/render/MeshBatcher.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kNoLightmap = -1;
constexpr int kLastLightmap = 255;

// Light-map 255 stands for "no light-map" too: only 0 to 254 carry light-map coordinates.
bool HasLightmapCoordinates(int lightmapIndex) {
    return lightmapIndex >= 0 && lightmapIndex < kLastLightmap;
}

std::string MergedName(int lightmapIndex, size_t vertexCount) {
    return "MeshLightmapIndex_" + std::to_string(lightmapIndex) + "_" + std::to_string(vertexCount);
}

size_t MaterialSlot(const std::vector<Material>& materials, const Material& material) {
    return static_cast<size_t>(std::find(materials.begin(), materials.end(), material) -
                               materials.begin());
}

}  // namespace

void MeshBatcher::Start() {
    if (batchOnStart && batchedResults.empty()) Batch();
}

std::vector<MeshRenderer*> MeshBatcher::SourceRenderers() const {
    std::vector<MeshRenderer*> sources;
    // Skinned meshes move with their bones, so they stay as they are; objects on their way out
    // (culled for the device, say) are not merged.
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>())
        if (!dynamic_cast<SkinnedMeshRenderer*>(renderer) && !renderer->IsBeingDestroyed())
            sources.push_back(renderer);
    return sources;
}

void MeshBatcher::Batch() {
    std::vector<MeshRenderer*> sources = SourceRenderers();
    std::vector<int> lightmaps;
    std::vector<Material> materials;
    for (const MeshRenderer* renderer : sources) {
        if (std::find(lightmaps.begin(), lightmaps.end(), renderer->lightmapIndex) ==
            lightmaps.end())
            lightmaps.push_back(renderer->lightmapIndex);
        for (const Material& material : renderer->materials)
            if (MaterialSlot(materials, material) == materials.size())
                materials.push_back(material);
    }
    for (int lightmapIndex : lightmaps)
        if (lightmapIndex >= kNoLightmap && lightmapIndex <= kLastLightmap)
            BatchLightmap(lightmapIndex, materials);
}

void MeshBatcher::BatchLightmap(int lightmapIndex, const std::vector<Material>& materials) {
    std::vector<MeshRenderer*> kept;
    for (MeshRenderer* renderer : SourceRenderers())
        if (renderer->enabled() && renderer->lightmapIndex == lightmapIndex)
            kept.push_back(renderer);
    Gathered gathered;
    gathered.strips.resize(materials.size());
    gathered.Reserve(kept, materials);
    for (MeshRenderer* source : kept) {
        // A renderer without a mesh has nothing to merge; the ones after it still are.
        const Mesh* mesh = source->sharedMesh();
        if (!mesh) continue;
        if (gathered.mesh.positions.size() + mesh->positions.size() > MaxVertices)
            MakeMergedChild(lightmapIndex, materials, gathered);
        Append(*source, materials, lightmapIndex, gathered);
    }
    MakeMergedChild(lightmapIndex, materials, gathered);
    for (MeshRenderer* source : kept)
        if (source->sharedMesh()) scene().Destroy(*source);
}

void MeshBatcher::Gathered::Reserve(const std::vector<MeshRenderer*>& sources,
                                    const std::vector<Material>& materials) {
    size_t vertices = 0;
    std::vector<size_t> stripSizes(materials.size(), 0);
    for (const MeshRenderer* source : sources) {
        const Mesh* mesh = source->sharedMesh();
        if (!mesh) continue;
        vertices += mesh->positions.size();
        const size_t parts = std::min(mesh->subMeshCount(), source->materials.size());
        for (size_t part = 0; part < parts; ++part)
            stripSizes[MaterialSlot(materials, source->materials[part])] +=
                mesh->subMesh(part).indexCount;
    }
    vertices = std::min(vertices, MaxVertices);
    mesh.positions.reserve(vertices);
    mesh.normals.reserve(vertices);
    mesh.uvs.reserve(vertices);
    mesh.colors.reserve(vertices);
    for (size_t slot = 0; slot < materials.size(); ++slot) strips[slot].reserve(stripSizes[slot]);
}

void MeshBatcher::Append(const MeshRenderer& source, const std::vector<Material>& materials,
                         int lightmapIndex, Gathered& gathered) const {
    const Mesh& mesh = *source.sharedMesh();
    Mesh& merged = gathered.mesh;
    const size_t offset = merged.positions.size();
    const size_t count = mesh.positions.size();
    const glm::mat4 toBatcher =
        transform().worldToLocalMatrix() * source.transform().localToWorldMatrix();
    // Normals turn with their object (and stay square to surfaces scaled unevenly), or a turned
    // or mirrored object would be lit as if it faced its old way.
    const glm::mat3 turnNormals = glm::transpose(glm::inverse(glm::mat3(toBatcher)));
    // A source without normals, texture coordinates or colours gets defaults for them, so that
    // every merged attribute stays one per position.
    const bool hasNormals = mesh.normals.size() == count;
    const bool hasUvs = mesh.uvs.size() == count;
    const bool hasColors = mesh.colors.size() == count;
    for (const glm::vec3& position : mesh.positions)
        merged.positions.push_back(glm::vec3(toBatcher * glm::vec4(position, 1)));
    if (hasNormals)
        for (const glm::vec3& normal : mesh.normals)
            merged.normals.push_back(glm::normalize(turnNormals * normal));
    else
        merged.normals.insert(merged.normals.end(), count,
                              glm::normalize(turnNormals * glm::vec3(0, 1, 0)));
    if (hasUvs)
        merged.uvs.insert(merged.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
    else
        merged.uvs.insert(merged.uvs.end(), count, glm::vec2(0));
    if (hasColors)
        merged.colors.insert(merged.colors.end(), mesh.colors.begin(), mesh.colors.end());
    else
        merged.colors.insert(merged.colors.end(), count, glm::vec4(1));
    if (HasLightmapCoordinates(lightmapIndex)) {
        const glm::vec4 area = source.lightmapScaleOffset;
        for (const glm::vec2& uv : mesh.lightmapUvs)
            merged.lightmapUvs.push_back({uv.x * area.x + area.z, uv.y * area.y + area.w});
    }
    const glm::vec3 scale = source.transform().lossyScale();
    // A mirrored object turns its triangles inside out unless their winding flips too.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const size_t second = mirrored ? 2 : 1;
    const size_t third = mirrored ? 1 : 2;
    const auto shift = static_cast<uint32_t>(offset);
    const size_t parts = std::min(mesh.subMeshCount(), source.materials.size());
    for (size_t part = 0; part < parts; ++part) {
        std::vector<uint32_t>& strip =
            gathered.strips[MaterialSlot(materials, source.materials[part])];
        const SubMesh run = mesh.subMesh(part);
        const size_t triangles = run.indexCount / 3;
        const uint32_t* in = mesh.indices.data() + run.firstIndex;
        for (size_t t = 0; t < triangles; ++t, in += 3) {
            strip.push_back(in[0] + shift);
            strip.push_back(in[second] + shift);
            strip.push_back(in[third] + shift);
        }
    }
}

void MeshBatcher::MakeMergedChild(int lightmapIndex, const std::vector<Material>& materials,
                                  Gathered& gathered) {
    auto mesh = std::make_shared<Mesh>(std::move(gathered.mesh));
    if (mesh->lightmapUvs.size() != mesh->positions.size()) mesh->lightmapUvs.clear();
    size_t indexCount = 0;
    for (const std::vector<uint32_t>& strip : gathered.strips) indexCount += strip.size();
    mesh->indices.reserve(indexCount);
    for (std::vector<uint32_t>& strip : gathered.strips) {
        mesh->subMeshes.push_back({mesh->indices.size(), strip.size()});
        mesh->indices.insert(mesh->indices.end(), strip.begin(), strip.end());
        strip.clear();
    }
    gathered.mesh = Mesh{};
    const std::string name = MergedName(lightmapIndex, mesh->positions.size());
    GameObject& merged = AddMergedObject(name, std::move(mesh), materials, lightmapIndex);
    batchedResults.emplace_back(merged);
}

GameObject& MeshBatcher::AddMergedObject(const std::string& objectName,
                                         std::shared_ptr<const Mesh> mesh,
                                         const std::vector<Material>& materials,
                                         int lightmapIndex) {
    GameObject& merged = scene().CreateGameObject(objectName, &transform());
    merged.transform().SetLocalPosition(glm::vec3(0));
    merged.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    merged.transform().SetLocalScale(glm::vec3(1));
    merged.layer = gameObject().layer;
    MeshRenderer& renderer = merged.AddComponent<MeshRenderer>();
    renderer.materials = materials;
    renderer.lightmapIndex = lightmapIndex;
    renderer.SetMesh(std::move(mesh));
    return merged;
}

bool MeshBatcher::DuplicateBatch() {
    for (MeshBatcher* other : scene().FindObjectsOfType<MeshBatcher>()) {
        if (other->gameObject().name != gameObject().name || other->batchedResults.empty())
            continue;
        for (const Handle<GameObject>& result : other->batchedResults) {
            const GameObject* original = result.Get();
            if (!original) continue;
            const MeshRenderer* renderer = original->GetComponent<MeshRenderer>();
            if (!renderer || !renderer->loadedMesh()) continue;
            AddMergedObject(original->name, renderer->loadedMesh(), renderer->materials,
                            renderer->lightmapIndex);
        }
        return true;
    }
    return false;
}

void MeshBatcher::Describe(TypeBuilder& builder) {
    builder.Field("batchedResults", &MeshBatcher::batchedResults)
        .Field("batchOnStart", &MeshBatcher::batchOnStart)
        .Operation("Batch", &MeshBatcher::Batch);
}

}  // namespace engine
