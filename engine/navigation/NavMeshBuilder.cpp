/*
 * Turns ground triangles into the bytes of one Detour tile. Build rasterises them into a voxel
 * heightfield, filters out spans agents cannot stand on, shrinks the rest by the agent radius,
 * cuts it into regions, traces these into polygons and packs the result. Each stage reads what an
 * earlier one made, so the order is fixed, and a failed stage ends the build with nullopt.
 * IsWholeData stands apart: it compares the length of such bytes with the counts in their header.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/NavMeshGround.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/RecastOwned.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

namespace engine {

std::optional<std::vector<unsigned char>> NavMeshBuilder::Build(const NavMeshGround& ground,
                                                                const NavMeshSettings& s) {
    rcContext context(false);
    const MeshGeometry& geometry = ground.geometry;
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    // Recast wants whole cells, rounded so that agents never get less room or a higher step than
    // asked: height and radius go up, climb goes down. A radius of 0.5 with cells of 0.2 gives
    // 2.5, so 3 cells; a climb of 0.35 with cells of 0.1 gives 3.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Measured in cells: edges are split beyond 12 world units, which is 60 cells of 0.2.
    config.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Areas count cells, so their real size follows the cell size: with cells of 0.2, isolated
    // regions under 64 cells (2.56 square units) are dropped, and those under 400 cells (16 square
    // units) are merged into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour refuses polygons with more corners than this.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = s.cellSize * 6;
    config.detailSampleMaxError = s.cellHeight;
    // Reads the first vertex, so the ground must hold at least one. The vectors are passed on as a
    // flat run of floats, three to a vertex.
    const float* vertices = &geometry.vertices[0].x;
    auto vertexCount = static_cast<int>(geometry.vertices.size());
    const int* triangles = reinterpret_cast<const int*>(geometry.indices.data());
    auto triangleCount = static_cast<int>(geometry.indices.size() / 3);
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastOwned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    // The climb is also the merge threshold: where overlapping spans have tops within that many
    // cells of each other, the merged span keeps the walkable area.
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                             config.bmax, config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, vertices, vertexCount, triangles, ground.areas.data(),
                              triangleCount, *solid, config.walkableClimb))
        return std::nullopt;
    // Must run before the ledge filter, whose result it would otherwise override: it makes low
    // obstacles such as kerbs walkable again when they are within a climb of the walkable span
    // below.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastOwned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastOwned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    RecastOwned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    RecastOwned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The || chain stops at the first failure, so no stage reads unfinished input. Eroding comes
    // before the regions, which keeps the polygons a radius away from walls and lets path queries
    // treat the agent as a point.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                   *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                         *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh) ||
        !rcBuildPolyMeshDetail(&context, *mesh, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail))
        return std::nullopt;
    if (mesh->npolys == 0) return std::nullopt;
    // Detour query filters pass only polygons that share a flag with them, so a polygon left at 0
    // can never be walked on.
    for (int i = 0; i < mesh->npolys; ++i)
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts given to Recast above.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates the buffer itself, so it is copied into the vector and given back with
    // dtFree.
    if (!dtCreateNavMeshData(&params, &data, &size)) return std::nullopt;
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

bool NavMeshBuilder::IsWholeData(const std::vector<unsigned char>& data) {
    if (data.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    // Copied out rather than cast in place, so the bytes need no particular alignment.
    std::memcpy(&header, data.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    const int counts[] = {header.vertCount,      header.polyCount,      header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,    header.offMeshConCount};
    // The cap keeps the int product in table from overflowing: 12 bytes times 16,777,216 vertices
    // is 201,326,592, well inside an int.
    for (int count : counts)
        if (count < 0 || count > (1 << 24)) return false;
    auto table = [](size_t itemSize, int count) { return dtAlign4(int(itemSize) * count); };
    // Adds up the tables, each padded to four bytes as Detour packs them. Equality is required, so
    // both cut-off data and data with a surplus tail are refused.
    const size_t expected = size_t(dtAlign4(sizeof(dtMeshHeader))) +
                            table(sizeof(float) * 3, header.vertCount) +
                            table(sizeof(dtPoly), header.polyCount) +
                            table(sizeof(dtLink), header.maxLinkCount) +
                            table(sizeof(dtPolyDetail), header.detailMeshCount) +
                            table(sizeof(float) * 3, header.detailVertCount) +
                            table(4, header.detailTriCount) +
                            table(sizeof(dtBVNode), header.bvNodeCount) +
                            table(sizeof(dtOffMeshConnection), header.offMeshConCount);
    return expected == data.size();
}

}  // namespace engine
