#include "engine/navigation/RecastNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonNumber.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <future>
#include <memory>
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

class RecastNavigation final : public NavigationWorld {
public:
    // Takes the ground as it stands when the scene starts. A scene that means to navigate (it
    // has agents or navigation settings) has the mesh built on a worker thread while its first
    // frames run, and the first query waits for it; any other scene builds it on the first
    // query, so scenes that never navigate do not pay for it.
    void OnSceneStarted(Scene& scene) override {
        building_ = {};  // waits for a build under way, which still reads the settings
        settings_ = ReadSettings(scene.settings());
        auto ground = std::make_unique<Ground>();
        int walkable = 0;
        const std::vector<Collider*> colliders = scene.FindObjectsOfType<Collider>();
        // Room for a box per collider, the common case, so that large scenes do not regrow.
        const MeshGeometry& box = MeshGeometry::UnitBox();
        ground->geometry.vertices.reserve(colliders.size() * box.vertices.size());
        ground->geometry.indices.reserve(colliders.size() * box.indices.size());
        ground->areas.reserve(colliders.size() * box.indices.size() / 3);
        for (Collider* collider : colliders) {
            // Moving bodies and trigger volumes are not part of the ground.
            if (collider->IsTrigger || collider->attachedRigidbody()) continue;
            MeshGeometry& geometry = ground->geometry;
            size_t first = geometry.indices.size() / 3;
            if (!AppendColliderTriangles(*collider, scene.context().resources, geometry)) continue;
            size_t count = geometry.indices.size() / 3 - first;
            ground->areas.resize(first + count, RC_NULL_AREA);
            if (!collider->Walkable) continue;
            ++walkable;
            rcMarkWalkableTriangles(&context_, settings_.maxSlope, &geometry.vertices[0].x,
                                    static_cast<int>(geometry.vertices.size()),
                                    reinterpret_cast<const int*>(&geometry.indices[first * 3]),
                                    static_cast<int>(count), &ground->areas[first]);
        }
        const bool navigates =
            scene.settings().contains("navigation") || scene.FindObjectOfType<NavMeshAgent>(true);
        if (walkable == 0) {
            // Only scenes that mean to navigate need a mesh.
            if (navigates)
                Log::Warningf(
                    "Navigation: scene '{}' has no walkable colliders; agents will not "
                    "move",
                    scene.name());
            return;
        }
        // The build owns the ground and touches nothing else of the scene; the mesh, query
        // and Recast context it fills are read only after Ready has waited for it.
        sceneName_ = scene.name();
        building_ = std::async(navigates ? std::launch::async : std::launch::deferred,
                               [this, ground = std::move(ground)] {
                                   return Build(ground->geometry, ground->areas);
                               });
    }

    bool HasMesh() override { return Ready(); }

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
    // The walkable and blocking triangles taken when the scene started.
    struct Ground {
        MeshGeometry geometry;
        std::vector<unsigned char> areas;
    };

    // Waits for (or makes) the mesh of the ground taken at the start; whether there is a mesh.
    bool Ready() {
        if (building_.valid() && !building_.get())
            Log::Errorf("Navigation: building the mesh of scene '{}' failed; agents will not move",
                        sceneName_);
        return query_ != nullptr;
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

    bool Build(const MeshGeometry& geometry, const std::vector<unsigned char>& areas) {
        const Settings& s = settings_;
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
        if (!rcCreateHeightfield(&context_, *solid, config.width, config.height, config.bmin,
                                 config.bmax, config.cs, config.ch) ||
            !rcRasterizeTriangles(&context_, vertices, vertexCount, triangles, areas.data(),
                                  triangleCount, *solid, config.walkableClimb))
            return false;
        rcFilterLowHangingWalkableObstacles(&context_, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context_, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context_, config.walkableHeight, *solid);

        Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
        Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
        Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
        Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
        if (!rcBuildCompactHeightfield(&context_, config.walkableHeight, config.walkableClimb,
                                       *solid, *compact) ||
            !rcErodeWalkableArea(&context_, config.walkableRadius, *compact) ||
            !rcBuildDistanceField(&context_, *compact) ||
            !rcBuildRegions(&context_, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
            !rcBuildContours(&context_, *compact, config.maxSimplificationError, config.maxEdgeLen,
                             *contours) ||
            !rcBuildPolyMesh(&context_, *contours, config.maxVertsPerPoly, *mesh) ||
            !rcBuildPolyMeshDetail(&context_, *mesh, *compact, config.detailSampleDist,
                                   config.detailSampleMaxError, *detail))
            return false;
        if (mesh->npolys == 0) return false;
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
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        navMesh_.reset(dtAllocNavMesh());
        if (dtStatusFailed(navMesh_->init(data, size, DT_TILE_FREE_DATA))) {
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

    Settings settings_;
    std::string sceneName_;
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
