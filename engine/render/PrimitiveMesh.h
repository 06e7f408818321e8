#pragma once

#include "engine/render/Mesh.h"

#include <optional>
#include <string_view>

namespace engine {

/// The shapes made in code to stand in for art.
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad, Disc };

/// The shape with a name ("box", "sphere", "capsule", "cylinder", "plane", "quad", "disc"), or
/// nullopt.
std::optional<PrimitiveShape> PrimitiveFromName(std::string_view name);

/// A primitive centred on the origin: a unit box, a sphere of radius 0.5, a capsule and a
/// cylinder 2 high with radius 0.5 along Y, a 10 by 10 plane facing +Y, a unit quad in the XY plane
/// facing +Z, and a disc of diameter 1 facing +Z whose vertex alpha fades to its rim (a soft
/// sprite).
Mesh MakePrimitive(PrimitiveShape shape);

}  // namespace engine
