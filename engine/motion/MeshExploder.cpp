/*
 * Splits a mesh into runs of consecutive triangles and gives each run its own object with an
 * ExplosionPiece, which does the flying, fading and cleanup. Explode picks the object and
 * ExplodeObject does the work, calling Slice for each run. The source object is deactivated, not
 * destroyed.
 */
#include "engine/motion/MeshExploder.h"

#include "engine/core/Scene.h"
#include "engine/motion/ExplosionPiece.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// The triangles [first, last) of a mesh as a mesh of their own, centred on their middle.
std::shared_ptr<Mesh> Slice(const Mesh& whole, size_t first, size_t last, glm::vec3& middle) {
    auto piece = std::make_shared<Mesh>();
    middle = glm::vec3(0);
    for (size_t i = first * 3; i < last * 3; ++i) middle += whole.positions[whole.indices[i]];
    // The average counts a vertex once for each triangle corner that uses it. The range must hold
    // at least one triangle, or this divides by zero.
    middle /= static_cast<float>((last - first) * 3);
    for (size_t i = first * 3; i < last * 3; ++i) {
        uint32_t v = whole.indices[i];
        piece->positions.push_back(whole.positions[v] - middle);
        // Normals and uvs may be missing or shorter than the positions, so each is copied only
        // where it exists.
        if (v < whole.normals.size()) piece->normals.push_back(whole.normals[v]);
        if (v < whole.uvs.size()) piece->uvs.push_back(whole.uvs[v]);
        // Corners are copied without sharing, so the indices simply run 0, 1, 2 and so on.
        piece->indices.push_back(static_cast<uint32_t>(piece->indices.size()));
    }
    return piece;
}

}  // namespace

void MeshExploder::Explode() {
    // An unset target means this object; a target that is set but yields no object breaks nothing.
    GameObject* object = target.IsUnset() ? &gameObject() : target.Get();
    if (object) ExplodeObject(*object);
}

void MeshExploder::ExplodeObject(GameObject& object) {
    const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    // Declared at function level because mesh may point to it until the last slice is cut.
    Mesh box;
    const Mesh* mesh = renderer ? renderer->sharedMesh() : nullptr;
    if (!mesh || mesh->triangleCount() == 0) {
        box = MakePrimitive(PrimitiveShape::Box);
        mesh = &box;
    }
    std::vector<Material> materials = renderer ? renderer->materials : std::vector<Material>{};
    Transform& from = object.transform();
    size_t triangles = mesh->triangleCount();
    // A piece needs at least one triangle, so the count is capped at the triangle total; a pieces
    // value of 0 or less counts as 1.
    size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(pieces, 1)), 1, triangles);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f), turn(-360, 360);
    for (size_t p = 0; p < count; ++p) {
        glm::vec3 middle;
        // Integer division spreads the remainder and leaves no gaps: 10 triangles in 4 pieces
        // split at 0, 2, 5, 7 and 10.
        auto slice = Slice(*mesh, p * triangles / count, (p + 1) * triangles / count, middle);
        GameObject& shard = scene().CreateGameObject(object.name + " piece");
        shard.layer = object.layer;
        // Slice moved the vertices to centre on middle, so placing the shard there puts its
        // triangles back where they were in the whole.
        shard.transform().SetPositionAndRotation(from.TransformPoint(middle), from.rotation());
        shard.transform().SetLocalScale(from.lossyScale());
        auto& shardRenderer = shard.AddComponent<MeshRenderer>();
        shardRenderer.materials = materials;
        shardRenderer.SetMesh(slice);
        auto& flight = shard.AddComponent<ExplosionPiece>();
        glm::vec3 outward = from.TransformDirection(middle);
        // A piece centred on the mesh's origin has no outward direction to normalize, so it goes
        // up.
        if (glm::length(outward) < 1e-4f) outward = glm::vec3(0, 1, 0);
        glm::vec3 direction =
            glm::normalize(glm::normalize(outward) +
                           glm::vec3(jitter(random_), jitter(random_) + 0.5f, jitter(random_)));
        flight.velocity = direction * force;
        flight.spin = {turn(random_), turn(random_), turn(random_)};
        flight.fadeTime = fadeTime;
    }
    object.SetActive(false);
}

void MeshExploder::Describe(TypeBuilder& builder) {
    builder.Field("target", &MeshExploder::target)
        .Field("pieces", &MeshExploder::pieces)
        .Field("force", &MeshExploder::force)
        .Field("fadeTime", &MeshExploder::fadeTime)
        .Operation("Explode", &MeshExploder::Explode);
}

}  // namespace engine
