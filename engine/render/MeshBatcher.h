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
    // The vertices and per-material triangle lists gathered for one merged mesh.
    struct Gathered {
        Mesh mesh;
        std::vector<std::vector<uint32_t>> strips;
        // Makes room for the vertices of the sources, up to one merged mesh's worth, and for
        // their triangles in each material's list.
        void Reserve(const std::vector<MeshRenderer*>& sources,
                     const std::vector<Material>& materials);
    };

    void BatchLightmap(int lightmapIndex, const std::vector<Material>& materials);
    void Append(const MeshRenderer& source, const std::vector<Material>& materials,
                int lightmapIndex, Gathered& gathered) const;
    void MakeMergedChild(int lightmapIndex, const std::vector<Material>& materials,
                         Gathered& gathered);
    GameObject& AddMergedObject(const std::string& objectName, std::shared_ptr<const Mesh> mesh,
                                const std::vector<Material>& materials, int lightmapIndex);
    std::vector<MeshRenderer*> SourceRenderers() const;
};

}  // namespace engine
