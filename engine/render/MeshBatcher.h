#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MeshRenderer;

/// Merges the static meshes under its object into few large ones: one merged mesh per light-map,
/// split before it would pass 65000 vertices (so 16-bit indices suffice), with one sub-mesh per
/// material. The merged sources lose their renderers and keep every other component.
class MeshBatcher : public Component {
public:
    static constexpr std::string_view TypeName = "MeshBatcher";
    /// Most vertices one merged mesh holds.
    static constexpr size_t MaxVertices = 65000;

    /// The merged objects made so far (children of the batcher).
    std::vector<Handle<GameObject>> batchedResults;
    /// Whether the meshes are merged when the object starts.
    bool batchOnStart = false;

    /// Merges when asked to start merging and no results exist yet.
    void Start() override;
    /// Merges every light-map found under the batcher (-1 for none up to 255).
    void Batch();
    /// Copies the merged objects of the first batcher of the same name that has some under this
    /// one; false when there is none.
    bool DuplicateBatch();
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    // A renderer merged for the light-map at hand, with where its vertices land.
    struct Source {
        MeshRenderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        size_t firstSlot = 0;     // its sub-meshes' material slots start here in slots_
        size_t partCount = 0;     // its sub-meshes that have a material
        size_t vertexOffset = 0;  // its first vertex in the merged mesh
        bool mirrored = false;    // its triangles wind the other way once merged
    };
    // One sub-mesh of a source, bound for the index run of its material.
    struct Part {
        size_t source = 0;
        size_t subMesh = 0;
    };

    void BatchLightmap(int lightmapIndex, const std::vector<MeshRenderer*>& renderers,
                       const std::vector<Material>& materials);
    void MakeMergedChild(int lightmapIndex, const std::vector<Material>& materials,
                         size_t firstSource, size_t endSource);
    void AppendVertices(const Source& source, bool withLightmapUvs, Mesh& merged) const;
    void AppendTriangles(const Part& part, Mesh& merged) const;
    GameObject& AddMergedObject(const std::string& objectName, std::shared_ptr<const Mesh> mesh,
                                const std::vector<Material>& materials, int lightmapIndex);
    std::vector<MeshRenderer*> SourceRenderers() const;

    // Working lists of a merge, kept so that later light-maps and batches reuse their room.
    std::vector<Source> sources_;
    std::vector<size_t> slots_;
    std::vector<std::vector<Part>> partsBySlot_;
};

}  // namespace engine
