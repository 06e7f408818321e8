#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace engine {

/// Draws a mesh named by reference ("primitive:box", or a .gltf resource path).
class MeshRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";
    /// The mesh reference.
    std::string mesh;

    /// Checks that the mesh exists; a mesh file is decoded on first use, so a run that never
    /// draws or measures it never reads it.
    void Awake() override;
    /// The loaded mesh, or nullptr when none is set or it could not be loaded.
    const Mesh* sharedMesh() const { return loadedMesh().get(); }
    /// The loaded mesh with its shared ownership, for the renderer's device copies.
    const std::shared_ptr<const Mesh>& loadedMesh() const;
    /// Shows another mesh; a missing one is reported and the current one kept.
    void SetMesh(std::string reference);
    /// Shows a mesh made in code (the exploder's pieces).
    void SetMesh(std::shared_ptr<const Mesh> made);
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    mutable std::shared_ptr<const Mesh> loaded_;
    mutable bool decodePending_ = false;  // Awake found the mesh; loaded_ waits for first use
};

}  // namespace engine
