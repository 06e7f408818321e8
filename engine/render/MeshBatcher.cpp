#include "engine/render/MeshBatcher.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <type_traits>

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

// The values make(0) .. make(count - 1), walked as a range, so that a vector appends them in
// one sized step: it grows once and writes each new element once, with neither a zero-fill
// first nor a capacity test per element.
template <class Make>
class MadeValues {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::invoke_result_t<const Make&, size_t>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    MadeValues(const Make& make, size_t index) : make_(&make), index_(index) {}
    value_type operator*() const { return (*make_)(index_); }
    MadeValues& operator++() {
        ++index_;
        return *this;
    }
    MadeValues operator++(int) {
        MadeValues before = *this;
        ++index_;
        return before;
    }
    MadeValues& operator--() {
        --index_;
        return *this;
    }
    MadeValues& operator+=(difference_type steps) {
        index_ = static_cast<size_t>(static_cast<difference_type>(index_) + steps);
        return *this;
    }
    difference_type operator-(const MadeValues& other) const {
        return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
    }
    bool operator==(const MadeValues& other) const { return index_ == other.index_; }

private:
    const Make* make_;
    size_t index_;
};

template <class T, class Make>
void AppendMade(std::vector<T>& out, size_t count, const Make& make) {
    out.insert(out.end(), MadeValues<Make>(make, 0), MadeValues<Make>(make, count));
}

// The matrix that turns normals with their object and keeps them square to surfaces scaled
// unevenly. For an object that is only turned and scaled evenly it is scaled back to a plain
// turn, so that its normals keep their length and need no normalising one by one.
glm::mat3 NormalMatrix(const glm::mat3& toBatcher, bool& evenlyScaled) {
    glm::mat3 turn = glm::transpose(glm::inverse(toBatcher));
    const glm::mat3 square = glm::transpose(turn) * turn;
    const float squaredLength = square[0][0];
    constexpr float tolerance = 1e-5f;
    evenlyScaled = squaredLength > 0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            evenlyScaled = evenlyScaled &&
                           std::abs(square[column][row] - (column == row ? squaredLength : 0.0f)) <=
                               tolerance * squaredLength;
    if (evenlyScaled) turn /= std::sqrt(squaredLength);
    return turn;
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
    // The merged children made for one light-map never match another, so one list of the
    // renderers serves every light-map.
    const std::vector<MeshRenderer*> renderers = SourceRenderers();
    std::vector<int> lightmaps;
    std::vector<Material> materials;
    for (const MeshRenderer* renderer : renderers) {
        if (std::find(lightmaps.begin(), lightmaps.end(), renderer->lightmapIndex) ==
            lightmaps.end())
            lightmaps.push_back(renderer->lightmapIndex);
        for (const Material& material : renderer->materials)
            if (MaterialSlot(materials, material) == materials.size())
                materials.push_back(material);
    }
    for (int lightmapIndex : lightmaps)
        if (lightmapIndex >= kNoLightmap && lightmapIndex <= kLastLightmap)
            BatchLightmap(lightmapIndex, renderers, materials);
}

void MeshBatcher::BatchLightmap(int lightmapIndex, const std::vector<MeshRenderer*>& renderers,
                                const std::vector<Material>& materials) {
    sources_.clear();
    slots_.clear();
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->enabled() || renderer->lightmapIndex != lightmapIndex) continue;
        // A renderer without a mesh has nothing to merge; the ones after it still are.
        const Mesh* mesh = renderer->sharedMesh();
        if (!mesh) continue;
        const size_t parts = std::min(mesh->subMeshCount(), renderer->materials.size());
        const glm::vec3 scale = renderer->transform().lossyScale();
        // A mirrored object turns its triangles inside out unless their winding flips too.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        sources_.push_back({renderer, mesh, slots_.size(), parts, 0, mirrored});
        for (size_t part = 0; part < parts; ++part)
            slots_.push_back(MaterialSlot(materials, renderer->materials[part]));
    }
    size_t first = 0;
    size_t vertices = 0;
    for (size_t i = 0; i < sources_.size(); ++i) {
        const size_t count = sources_[i].mesh->positions.size();
        if (vertices + count > MaxVertices) {
            MakeMergedChild(lightmapIndex, materials, first, i);
            first = i;
            vertices = 0;
        }
        vertices += count;
    }
    MakeMergedChild(lightmapIndex, materials, first, sources_.size());
    for (const Source& source : sources_) scene().Destroy(*source.renderer);
}

void MeshBatcher::MakeMergedChild(int lightmapIndex, const std::vector<Material>& materials,
                                  size_t firstSource, size_t endSource) {
    // Sizing pass: where each source's vertices land, whether every source brings light-map
    // coordinates, and the sub-meshes grouped by material, so that each list of the merged mesh
    // is allocated once at its final size.
    size_t vertices = 0;
    size_t indices = 0;
    bool withLightmapUvs = HasLightmapCoordinates(lightmapIndex);
    partsBySlot_.resize(materials.size());
    for (std::vector<Part>& parts : partsBySlot_) parts.clear();
    for (size_t i = firstSource; i < endSource; ++i) {
        Source& source = sources_[i];
        const size_t count = source.mesh->positions.size();
        source.vertexOffset = vertices;
        vertices += count;
        withLightmapUvs = withLightmapUvs && source.mesh->lightmapUvs.size() == count;
        for (size_t part = 0; part < source.partCount; ++part) {
            partsBySlot_[slots_[source.firstSlot + part]].push_back({i, part});
            indices += source.mesh->subMesh(part).indexCount / 3 * 3;
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->positions.reserve(vertices);
    mesh->normals.reserve(vertices);
    mesh->uvs.reserve(vertices);
    mesh->colors.reserve(vertices);
    if (withLightmapUvs) mesh->lightmapUvs.reserve(vertices);
    mesh->indices.reserve(indices);
    mesh->subMeshes.reserve(materials.size());
    for (size_t i = firstSource; i < endSource; ++i)
        AppendVertices(sources_[i], withLightmapUvs, *mesh);
    for (const std::vector<Part>& parts : partsBySlot_) {
        const size_t runStart = mesh->indices.size();
        for (const Part& part : parts) AppendTriangles(part, *mesh);
        mesh->subMeshes.push_back({runStart, mesh->indices.size() - runStart});
    }
    const std::string name = MergedName(lightmapIndex, mesh->positions.size());
    GameObject& merged = AddMergedObject(name, std::move(mesh), materials, lightmapIndex);
    batchedResults.emplace_back(merged);
}

void MeshBatcher::AppendVertices(const Source& source, bool withLightmapUvs, Mesh& merged) const {
    const Mesh& mesh = *source.mesh;
    const size_t count = mesh.positions.size();
    const glm::mat4 toBatcher =
        transform().worldToLocalMatrix() * source.renderer->transform().localToWorldMatrix();
    const glm::mat3 linear(toBatcher);
    const glm::vec3 shift(toBatcher[3]);
    const glm::vec3* positions = mesh.positions.data();
    AppendMade(merged.positions, count, [&](size_t i) { return linear * positions[i] + shift; });
    // Normals turn with their object, or a turned or mirrored object would be lit as if it faced
    // its old way. A source without normals, texture coordinates or colours gets defaults for
    // them, so that every merged attribute stays one per position.
    bool evenlyScaled = false;
    const glm::mat3 turnNormals = NormalMatrix(linear, evenlyScaled);
    const glm::vec3* normals = mesh.normals.data();
    if (mesh.normals.size() != count) {
        merged.normals.insert(merged.normals.end(), count,
                              glm::normalize(turnNormals * glm::vec3(0, 1, 0)));
    } else if (evenlyScaled) {
        AppendMade(merged.normals, count, [&](size_t i) { return turnNormals * normals[i]; });
    } else {
        // Flat pieces repeat one normal over the corners of a face: it is normalised once.
        glm::vec3 lastIn(std::numeric_limits<float>::quiet_NaN());
        glm::vec3 lastOut(0);
        AppendMade(merged.normals, count, [&](size_t i) {
            if (normals[i] != lastIn) {
                lastIn = normals[i];
                lastOut = glm::normalize(turnNormals * lastIn);
            }
            return lastOut;
        });
    }
    if (mesh.uvs.size() == count)
        merged.uvs.insert(merged.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
    else
        merged.uvs.insert(merged.uvs.end(), count, glm::vec2(0));
    if (mesh.colors.size() == count)
        merged.colors.insert(merged.colors.end(), mesh.colors.begin(), mesh.colors.end());
    else
        merged.colors.insert(merged.colors.end(), count, glm::vec4(1));
    if (withLightmapUvs) {
        const glm::vec2 area(source.renderer->lightmapScaleOffset.x,
                             source.renderer->lightmapScaleOffset.y);
        const glm::vec2 corner(source.renderer->lightmapScaleOffset.z,
                               source.renderer->lightmapScaleOffset.w);
        const glm::vec2* lightmapUvs = mesh.lightmapUvs.data();
        AppendMade(merged.lightmapUvs, count,
                   [&](size_t i) { return lightmapUvs[i] * area + corner; });
    }
}

void MeshBatcher::AppendTriangles(const Part& part, Mesh& merged) const {
    const Source& source = sources_[part.source];
    const SubMesh run = source.mesh->subMesh(part.subMesh);
    const uint32_t* in = source.mesh->indices.data() + run.firstIndex;
    const auto shift = static_cast<uint32_t>(source.vertexOffset);
    const size_t count = run.indexCount / 3 * 3;
    if (!source.mirrored) {
        AppendMade(merged.indices, count, [&](size_t i) { return in[i] + shift; });
        return;
    }
    // Swapping each triangle's second and third corner reverses its winding.
    constexpr std::ptrdiff_t kSwapped[3] = {0, 1, -1};
    AppendMade(merged.indices, count, [&](size_t i) {
        return in[static_cast<std::ptrdiff_t>(i) + kSwapped[i % 3]] + shift;
    });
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
