#pragma once

#include "engine/core/GameObject.h"

#include <random>

namespace engine {

/// Breaks an object's mesh into flying pieces that fade out: the object is hidden and each
/// piece, a share of its triangles, flies away from its centre.
class MeshExploder : public Component {
public:
    static constexpr std::string_view TypeName = "MeshExploder";
    /// The object the Explode operation breaks (none: this object).
    Handle<GameObject> target;
    /// Number of pieces.
    int pieces = 8;
    /// Speed of the pieces, in units per second.
    float force = 5;
    /// Seconds until the pieces have faded out.
    float fadeTime = 2;

    /// Breaks the target.
    void Explode();
    /// Breaks an object; an object without a mesh breaks as a box of its size.
    void ExplodeObject(GameObject& object);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    std::minstd_rand random_{11};
};

}  // namespace engine
