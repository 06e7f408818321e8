#include "engine/navigation/RecastNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonNumber.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBakeFile.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The polygon flag of walkable ground.
constexpr unsigned short kWalkFlag = 1;
// Longest path searched, in polygons, and most corners returned.
constexpr int kMaxPolys = 512;
constexpr int kMaxCorners = 256;

struct Settings {
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;
};

Settings ReadSettings(const nlohmann::json& sceneSettings) {
    Settings settings;
    auto navigation = sceneSettings.find("navigation");
    if (navigation == sceneSettings.end()) return settings;
    std::pair<const char*, float*> keys[] = {
        {"cellSize", &settings.cellSize},       {"cellHeight", &settings.cellHeight},
        {"agentRadius", &settings.agentRadius}, {"agentHeight", &settings.agentHeight},
        {"maxClimb", &settings.maxClimb},       {"maxSlope", &settings.maxSlope}};
    for (auto [key, target] : keys) {
        auto value = navigation->find(key);
        if (value == navigation->end()) continue;
        if (std::optional<float> number = JsonNumber::Float(*value); number && *number >= 0)
            *target = *number;
        else
            Log::Errorf(
                "Scene navigation setting \"{}\" must be a number of at least 0, got {}; "
                "using {}",
                key, value->dump(), *target);
    }
    if (!(settings.cellSize > 0.01f)) settings.cellSize = 0.01f;
    if (!(settings.cellHeight > 0.01f)) settings.cellHeight = 0.01f;
    if (settings.maxSlope > 89) settings.maxSlope = 89;
    return settings;
}

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// The walkable and blocking triangles of a scene, and how many colliders were walkable.
struct Ground {
    MeshGeometry geometry;
    std::vector<unsigned char> areas;
    int walkable = 0;
};

// The static colliders' triangles, the walkable ones marked by slope.
Ground CollectGround(Scene& scene, const Settings& settings, rcContext& context) {
    Ground ground;
    const std::vector<Collider*> colliders = scene.FindObjectsOfType<Collider>();
    // Room for a box per collider, the common case, so that large scenes do not regrow.
    const MeshGeometry& box = MeshGeometry::UnitBox();
    MeshGeometry& geometry = ground.geometry;
    geometry.vertices.reserve(colliders.size() * box.vertices.size());
    geometry.indices.reserve(colliders.size() * box.indices.size());
    ground.areas.reserve(colliders.size() * box.indices.size() / 3);
    for (Collider* collider : colliders) {
        // Moving bodies and trigger volumes are not part of the ground.
        if (collider->IsTrigger || collider->attachedRigidbody()) continue;
        size_t first = geometry.indices.size() / 3;
        if (!AppendColliderTriangles(*collider, scene.context().resources, geometry)) continue;
        size_t count = geometry.indices.size() / 3 - first;
        ground.areas.resize(first + count, RC_NULL_AREA);
        if (!collider->Walkable) continue;
        ++ground.walkable;
        rcMarkWalkableTriangles(&context, settings.maxSlope, &geometry.vertices[0].x,
                                static_cast<int>(geometry.vertices.size()),
                                reinterpret_cast<const int*>(&geometry.indices[first * 3]),
                                static_cast<int>(count), &ground.areas[first]);
    }
    return ground;
}

// The hash of everything a build reads, which a baked file must match to stand for the build.
uint64_t GroundHash(const Ground& ground, const Settings& settings) {
    static_assert(sizeof(glm::vec3) == 3 * sizeof(float) && sizeof(Settings) == 6 * sizeof(float));
    const MeshGeometry& geometry = ground.geometry;
    uint64_t hash = NavMeshBakeFile::kHashSeed;
    hash = NavMeshBakeFile::Hash(geometry.vertices.data(),
                                 geometry.vertices.size() * sizeof(glm::vec3), hash);
    hash = NavMeshBakeFile::Hash(geometry.indices.data(),
                                 geometry.indices.size() * sizeof(uint32_t), hash);
    hash = NavMeshBakeFile::Hash(ground.areas.data(), ground.areas.size(), hash);
    return NavMeshBakeFile::Hash(&settings, sizeof(settings), hash);
}

// Whether Detour mesh data holds exactly the tables its header counts, laid out as
// dtCreateNavMeshData lays them out, so that reading it stays inside the bytes.
bool IsWholeMeshData(const std::vector<unsigned char>& data) {
    if (data.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    std::memcpy(&header, data.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    const int counts[] = {header.vertCount,      header.polyCount,      header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,    header.offMeshConCount};
    for (int count : counts)
        if (count < 0 || count > (1 << 24)) return false;
    auto table = [](size_t itemSize, int count) { return dtAlign4(int(itemSize) * count); };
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

// Builds the Detour mesh data of the ground; nullopt when the build fails or finds no polygons.
std::optional<std::vector<unsigned char>> BuildMeshData(const Ground& ground, const Settings& s,
                                                        rcContext& context) {
    const MeshGeometry& geometry = ground.geometry;
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = s.cellSize * 6;
    config.detailSampleMaxError = s.cellHeight;
    const float* vertices = &geometry.vertices[0].x;
    auto vertexCount = static_cast<int>(geometry.vertices.size());
    const int* triangles = reinterpret_cast<const int*>(geometry.indices.data());
    auto triangleCount = static_cast<int>(geometry.indices.size() / 3);
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                             config.bmax, config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, vertices, vertexCount, triangles, ground.areas.data(),
                              triangleCount, *solid, config.walkableClimb))
        return std::nullopt;
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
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
    if (!dtCreateNavMeshData(&params, &data, &size)) return std::nullopt;
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

class RecastNavigation final : public NavigationWorld {
public:
    // Takes the ground as it stands when the scene starts. When the scene's baked mesh was
    // baked from that same ground, the mesh is read from it at once. Otherwise a scene that
    // means to navigate (it has agents or navigation settings) has the mesh built on a worker
    // thread while its first frames run, and the first query waits for it; any other scene
    // builds it on the first query, so scenes that never navigate do not pay for it.
    void OnSceneStarted(Scene& scene) override {
        building_ = {};  // waits for a build under way, which still reads the settings
        settings_ = ReadSettings(scene.settings());
        navigates_ =
            scene.settings().contains("navigation") || scene.FindObjectOfType<NavMeshAgent>(true);
        auto ground = std::make_unique<Ground>(CollectGround(scene, settings_, context_));
        if (ground->walkable == 0) {
            // Only scenes that mean to navigate need a mesh.
            if (navigates_)
                Log::Warningf(
                    "Navigation: scene '{}' has no walkable colliders; agents will not "
                    "move",
                    scene.name());
            return;
        }
        sceneName_ = scene.name();
        if (LoadBaked(scene, *ground)) return;
        // The build owns the ground and touches nothing else of the scene; the mesh, query
        // and Recast context it fills are read only after Ready has waited for it.
        building_ = std::async(navigates_ ? std::launch::async : std::launch::deferred,
                               [this, ground = std::move(ground)] {
                                   std::optional<std::vector<unsigned char>> data =
                                       BuildMeshData(*ground, settings_, context_);
                                   return data && Install(std::move(*data));
                               });
    }

    bool HasMesh() override { return Ready(); }
    bool Navigates() const override { return navigates_; }
    bool UsesBakedMesh() const override { return usesBaked_; }

    std::vector<unsigned char> Bake(Scene& scene, std::string& problem) override {
        Ready();  // a build under way finishes first: it shares the Recast context
        const Ground ground = CollectGround(scene, settings_, context_);
        if (ground.walkable == 0) {
            problem = "the scene has no walkable colliders";
            return {};
        }
        std::optional<std::vector<unsigned char>> data = BuildMeshData(ground, settings_, context_);
        if (!data) {
            problem = "building the navigation mesh failed";
            return {};
        }
        return NavMeshBakeFile::Encode(GroundHash(ground, settings_), *data);
    }

    std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance) override {
        if (!Ready() || !(maxDistance > 0) || !std::isfinite(point.x + point.y + point.z))
            return std::nullopt;
        float extents[3] = {maxDistance, maxDistance, maxDistance};
        dtPolyRef ref = 0;
        float nearest[3];
        query_->findNearestPoly(&point.x, extents, &filter_, &ref, nearest);
        if (!ref) return std::nullopt;
        glm::vec3 found(nearest[0], nearest[1], nearest[2]);
        if (glm::distance(found, point) > maxDistance) return std::nullopt;
        return found;
    }

    NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) override {
        NavMeshPath path;
        if (!Ready() || !std::isfinite(from.x + from.y + from.z + to.x + to.y + to.z)) return path;
        float start[3], end[3];
        dtPolyRef startRef = Nearest(from, start);
        dtPolyRef endRef = Nearest(to, end);
        if (!startRef || !endRef) return path;
        dtPolyRef polys[kMaxPolys];
        int count = 0;
        dtStatus status =
            query_->findPath(startRef, endRef, start, end, &filter_, polys, &count, kMaxPolys);
        if (dtStatusFailed(status) || count == 0) return path;
        bool reached = polys[count - 1] == endRef;
        if (!reached) query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);
        float corners[kMaxCorners * 3];
        int cornerCount = 0;
        query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount,
                                 kMaxCorners);
        for (int i = 0; i < cornerCount; ++i)
            path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
        // A destination far from the mesh (inside an obstacle, say) is not truly reached either.
        glm::vec2 miss(end[0] - to.x, end[2] - to.z);
        float tolerance = settings_.agentRadius + 2 * settings_.cellSize;
        path.status = reached && glm::length(miss) <= tolerance ? NavMeshPathStatus::PathComplete
                                                                : NavMeshPathStatus::PathPartial;
        return path;
    }

private:
    // Waits for (or makes) the mesh of the ground taken at the start; whether there is a mesh.
    bool Ready() {
        if (building_.valid() && !building_.get())
            Log::Errorf("Navigation: building the mesh of scene '{}' failed; agents will not move",
                        sceneName_);
        return query_ != nullptr;
    }

    // Reads the scene's baked mesh when it was baked from this ground; false (with a warning
    // naming the file when there is one that cannot stand for the build) otherwise.
    bool LoadBaked(Scene& scene, const Ground& ground) {
        const std::optional<std::filesystem::path> file =
            scene.context().resources.Locate("navmesh/" + scene.name() + ".navmesh");
        if (!file) return false;
        std::string problem = "cannot be read";
        if (std::optional<std::string> bytes = Resources::ReadFile(*file)) {
            std::optional<std::vector<unsigned char>> data =
                NavMeshBakeFile::Decode(*bytes, GroundHash(ground, settings_), problem);
            if (data && IsWholeMeshData(*data) && Install(std::move(*data))) {
                usesBaked_ = true;
                return true;
            }
            if (data) problem = "holds mesh data that does not fit its own header";
        }
        Log::Warningf(
            "Navigation: the baked mesh {} {}; building the mesh at runtime instead (rebake it "
            "with scripts/bake-navmeshes)",
            file->string(), problem);
        return false;
    }

    // Makes Detour data the scene's mesh, with its query; whether Detour accepted it.
    bool Install(std::vector<unsigned char> bytes) {
        auto* data = static_cast<unsigned char*>(dtAlloc(int(bytes.size()), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, bytes.data(), bytes.size());
        navMesh_.reset(dtAllocNavMesh());
        if (dtStatusFailed(navMesh_->init(data, int(bytes.size()), DT_TILE_FREE_DATA))) {
            dtFree(data);
            navMesh_.reset();
            return false;
        }
        query_.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(query_->init(navMesh_.get(), 4096))) {
            query_.reset();
            return false;
        }
        filter_.setIncludeFlags(kWalkFlag);
        filter_.setExcludeFlags(0);
        return true;
    }

    // The polygon nearest a point, searching wider when nothing is close.
    dtPolyRef Nearest(glm::vec3 point, float* placed) {
        for (float reach : {2.0f, 20.0f}) {
            float extents[3] = {reach, reach * 2, reach};
            dtPolyRef ref = 0;
            query_->findNearestPoly(&point.x, extents, &filter_, &ref, placed);
            if (ref) return ref;
        }
        return 0;
    }

    Settings settings_;
    std::string sceneName_;
    bool navigates_ = false;
    bool usesBaked_ = false;
    rcContext context_{false};
    dtQueryFilter filter_;
    Owned<dtNavMesh, dtFreeNavMesh> navMesh_;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query_;
    // The build under way, declared last so that it is joined before the members it fills go.
    std::future<bool> building_;
};

}  // namespace

std::unique_ptr<NavigationWorld> MakeRecastNavigation(Scene&) {
    return std::make_unique<RecastNavigation>();
}

}  // namespace engine
