/*
 * Builds small meshes in code from three techniques: flat quads, profiles turned about the Y axis,
 * and a flat disc of concentric rings. MakePrimitive picks the builder for a shape, and
 * PrimitiveFromName turns text into the shape to pass to it. The box, plane and quad go through
 * AddQuad, while the sphere, capsule and cylinder only supply a profile to Revolve. Triangles are
 * wound counter-clockwise as seen from the side their normals point to, so a change to an index
 * order or a direction vector can turn a surface inside out.
 */
#include "engine/render/PrimitiveMesh.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Steps around the axis for the revolved shapes and the disc.
constexpr int kSegments = 24;
// Arc halves this, so each arc has 6 steps and 7 points.
constexpr int kRings = 12;

// Appends one rectangle to whatever the mesh already holds. The right and up vectors are half
// extents, so a length of 0.5 gives a side of 1, and their cross product decides which way the
// quad faces.
void AddQuad(Mesh& mesh, glm::vec3 center, glm::vec3 right, glm::vec3 up) {
    // Taken before the vertices are added, so the indices below point at this quad and not at the
    // start of the mesh.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    glm::vec3 normal = glm::normalize(glm::cross(right, up));
    const std::array<glm::vec2, 4> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (glm::vec2 c : corners) {
        mesh.positions.push_back(center + c.x * right + c.y * up);
        mesh.normals.push_back(normal);
        // Maps corner coordinates from -1..1 to 0..1, so (-1, 1) becomes (0, 1).
        mesh.uvs.push_back((c + 1.0f) * 0.5f);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// Faces share no vertices, because each needs its own flat normal: 6 quads give 24 vertices and 36
// indices.
Mesh Box() {
    Mesh mesh;
    const float h = 0.5f;
    const std::array<std::pair<glm::vec3, glm::vec3>, 6> faces = {{
        {{h, 0, 0}, {0, 0, h}},
        {{-h, 0, 0}, {0, 0, -h}},
        {{0, h, 0}, {-h, 0, 0}},
        {{0, -h, 0}, {h, 0, 0}},
        {{0, 0, h}, {-h, 0, 0}},
        {{0, 0, -h}, {h, 0, 0}},
    }};
    for (const auto& [normal, right] : faces) {
        // The order normal x right makes right x up point back along the normal, which AddQuad
        // relies on to face outwards. The product has length 0.25, hence the normalising before
        // scaling to h.
        glm::vec3 up = glm::normalize(glm::cross(normal, right)) * h;
        AddQuad(mesh, normal, right, up);
    }
    return mesh;
}

// A surface of revolution about Y from a profile of (radius, height) points, bottom to top.
Mesh Revolve(const std::vector<glm::vec2>& profile) {
    // The profile needs at least two points, since the v coordinate divides by size - 1.
    Mesh mesh;
    for (size_t ring = 0; ring < profile.size(); ++ring) {
        // The inclusive bound repeats the first column at the end, giving 25 vertices per ring, so
        // that u can reach 1 at the seam instead of jumping back to 0.
        for (int s = 0; s <= kSegments; ++s) {
            float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            glm::vec3 around(std::cos(angle), 0, std::sin(angle));
            glm::vec2 p = profile[ring];
            mesh.positions.push_back(around * p.x + glm::vec3(0, p.y, 0));
            // The tangent runs from the previous to the next point, clamped at both ends. Turning
            // it a quarter gives the normal: a wall going straight up, tangent (0, 2), yields one
            // pointing straight out from the axis.
            glm::vec2 prev = profile[ring == 0 ? 0 : ring - 1];
            glm::vec2 next = profile[ring + 1 < profile.size() ? ring + 1 : ring];
            glm::vec2 tangent = next - prev;
            glm::vec3 normal = around * tangent.y - glm::vec3(0, tangent.x, 0);
            float length = glm::length(normal);
            // Coinciding neighbours leave no tangent, so the normal falls back to straight up or
            // down by the sign of the height.
            mesh.normals.push_back(length > 0 ? normal / length
                                              : glm::vec3(0, p.y > 0 ? 1 : -1, 0));
            mesh.uvs.push_back({static_cast<float>(s) / kSegments,
                                static_cast<float>(ring) / static_cast<float>(profile.size() - 1)});
        }
    }
    const uint32_t stride = kSegments + 1;
    for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (uint32_t s = 0; s < kSegments; ++s) {
            // Vertex a lies on the lower ring and b directly above it; a + 1 and b + 1 are the
            // next column.
            uint32_t a = ring * stride + s, b = a + stride;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
        }
    }
    return mesh;
}

// Angles are measured from the horizontal, so -90 degrees is the bottom pole and 0 the widest
// point. Both ends are included.
std::vector<glm::vec2> Arc(float radius, float centerY, float fromAngle, float toAngle) {
    std::vector<glm::vec2> points;
    for (int r = 0; r <= kRings / 2; ++r) {
        float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(r) / (kRings / 2);
        points.push_back({radius * std::cos(a), centerY + radius * std::sin(a)});
    }
    return points;
}

Mesh Sphere() {
    return Revolve(Arc(0.5f, 0, -glm::half_pi<float>(), glm::half_pi<float>()));
}

Mesh Capsule() {
    std::vector<glm::vec2> profile = Arc(0.5f, -0.5f, -glm::half_pi<float>(), 0);
    std::vector<glm::vec2> top = Arc(0.5f, 0.5f, 0, glm::half_pi<float>());
    // No points are needed for the straight wall: Revolve joins the last point of the lower arc
    // (0.5, -0.5) to the first of the upper one (0.5, 0.5).
    profile.insert(profile.end(), top.begin(), top.end());
    return Revolve(profile);
}

Mesh Cylinder() {
    // The rim points are doubled to keep the edges sharp. The first copy takes its tangent from
    // the cap and the second from the wall, so their normals differ by 90 degrees instead of being
    // averaged.
    return Revolve({{0, -1}, {0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {0.5f, 1}, {0, 1}});
}

// A round sprite facing +Z whose vertex alpha fades from the middle to nothing at the rim.
Mesh SoftDisc() {
    Mesh mesh;
    const std::array<std::pair<float, float>, 3> rings = {{{0.2f, 1.0f}, {0.35f, 0.5f}, {0.5f, 0}}};
    mesh.positions.push_back({0, 0, 0});
    mesh.colors.push_back({1, 1, 1, 1});
    for (const auto& [radius, alpha] : rings)
        for (int s = 0; s < kSegments; ++s) {
            float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            mesh.positions.push_back({radius * std::cos(a), radius * std::sin(a), 0});
            mesh.colors.push_back({1, 1, 1, alpha});
        }
    // Normals and texture coordinates are derived from the finished positions, so every vertex
    // must be added before this point.
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0, 0, 1));
    for (const glm::vec3& p : mesh.positions) mesh.uvs.push_back({p.x + 0.5f, p.y + 0.5f});
    // The middle is a fan around vertex 0. The modulo closes the circle without a repeated column,
    // as the texture coordinates come from the position and have no seam.
    for (uint32_t s = 0; s < kSegments; ++s)
        for (uint32_t i : {0u, 1 + s, 1 + (s + 1) % kSegments}) mesh.indices.push_back(i);
    for (uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
        // Ring vertices start at 1, after the centre: ring 0 begins at 1, ring 1 at 25.
        uint32_t inner = 1 + ring * kSegments, outer = inner + kSegments;
        for (uint32_t s = 0; s < kSegments; ++s) {
            uint32_t next = (s + 1) % kSegments;
            for (uint32_t i :
                 {inner + s, outer + s, outer + next, inner + s, outer + next, inner + next})
                mesh.indices.push_back(i);
        }
    }
    return mesh;
}

}  // namespace

// Matching is exact and case-sensitive, so "Box" gives nullopt.
std::optional<PrimitiveShape> PrimitiveFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PrimitiveShape>, 7> names = {{
        {"box", PrimitiveShape::Box},
        {"sphere", PrimitiveShape::Sphere},
        {"capsule", PrimitiveShape::Capsule},
        {"cylinder", PrimitiveShape::Cylinder},
        {"plane", PrimitiveShape::Plane},
        {"quad", PrimitiveShape::Quad},
        {"disc", PrimitiveShape::Disc},
    }};
    for (const auto& [shapeName, shape] : names)
        if (shapeName == name) return shape;
    return std::nullopt;
}

// A value without a case would leave the switch and return an empty mesh.
Mesh MakePrimitive(PrimitiveShape shape) {
    Mesh mesh;
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Plane:
            AddQuad(mesh, {0, 0, 0}, {-5, 0, 0}, {0, 0, 5});
            break;
        case PrimitiveShape::Quad:
            AddQuad(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
            break;
        case PrimitiveShape::Disc:
            return SoftDisc();
    }
    return mesh;
}

}  // namespace engine
