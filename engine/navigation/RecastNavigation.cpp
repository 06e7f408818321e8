#include "engine/navigation/RecastNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBakeFile.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGround.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/RecastOwned.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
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

// Longest path searched, in polygons, and most corners returned.
constexpr int kMaxPolys = 512;
constexpr int kMaxCorners = 256;

class RecastNavigation final : public NavigationWorld {
public:
    // A scene that means to navigate (it has agents or navigation settings) takes the ground as
    // it stands when it starts. When the scene's baked mesh was baked from that same ground, the
    // mesh is read from it at once; otherwise it is built on a worker thread while the first
    // frames run, and the first query waits for it. Any other scene takes its ground and builds
    // on the first query, so scenes that never navigate pay for neither.
    void OnSceneStarted(Scene& scene) override {
        building_ = {};  // waits for a build under way, which still reads the settings
        settings_ = NavMeshSettings::Read(scene.settings());
        usesBaked_ = false;
        navigates_ =
            scene.settings().contains("navigation") || scene.FindObjectOfType<NavMeshAgent>(true);
        sceneName_ = scene.name();
        if (!navigates_) {
            building_ = std::async(std::launch::deferred, [this, &scene] {
                const NavMeshGround ground = NavMeshGround::Collect(scene, settings_);
                // No walkable ground is no failure: such a scene simply has no mesh. Only scenes
                // that navigate are baked.
                return ground.walkable == 0 || BuildFrom(ground);
            });
            return;
        }
        auto ground = std::make_unique<NavMeshGround>(NavMeshGround::Collect(scene, settings_));
        if (ground->walkable == 0) {
            Log::Warningf("Navigation: scene '{}' has no walkable colliders; agents will not move",
                          scene.name());
            return;
        }
        if (LoadBaked(scene, *ground)) return;
        // The build owns the ground and touches nothing else of the scene; the mesh and query
        // it fills are read only after Ready has waited for it.
        building_ = std::async(std::launch::async,
                               [this, ground = std::move(ground)] { return BuildFrom(*ground); });
    }

    bool HasMesh() override { return Ready(); }
    bool Navigates() const override { return navigates_; }
    bool UsesBakedMesh() const override { return usesBaked_; }

    std::vector<unsigned char> Bake(Scene& scene, std::string& problem) override {
        const NavMeshGround ground = NavMeshGround::Collect(scene, settings_);
        if (ground.walkable == 0) {
            problem = "the scene has no walkable colliders";
            return {};
        }
        std::optional<std::vector<unsigned char>> data = NavMeshBuilder::Build(ground, settings_);
        if (!data) {
            problem = "building the navigation mesh failed";
            return {};
        }
        return NavMeshBakeFile::Encode(ground.Hash(settings_), *data);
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
    bool LoadBaked(Scene& scene, const NavMeshGround& ground) {
        const std::optional<std::filesystem::path> file =
            scene.context().resources.Locate(NavMeshBakeFile::PathFor(scene.name()));
        if (!file) return false;
        std::string problem = "cannot be read";
        if (std::optional<std::string> bytes = Resources::ReadFile(*file)) {
            std::optional<std::vector<unsigned char>> data =
                NavMeshBakeFile::Decode(*bytes, ground.Hash(settings_), problem);
            if (data && NavMeshBuilder::IsWholeData(*data) && Install(std::move(*data))) {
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

    // Builds the mesh of a ground and makes it the scene's; whether that worked.
    bool BuildFrom(const NavMeshGround& ground) {
        std::optional<std::vector<unsigned char>> data = NavMeshBuilder::Build(ground, settings_);
        return data && Install(std::move(*data));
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
        filter_.setIncludeFlags(NavMeshBuilder::kWalkFlag);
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

    NavMeshSettings settings_;
    std::string sceneName_;
    bool navigates_ = false;
    bool usesBaked_ = false;
    dtQueryFilter filter_;
    RecastOwned<dtNavMesh, dtFreeNavMesh> navMesh_;
    RecastOwned<dtNavMeshQuery, dtFreeNavMeshQuery> query_;
    // The build under way, declared last so that it is joined before the members it fills go.
    std::future<bool> building_;
};

}  // namespace

std::unique_ptr<NavigationWorld> MakeRecastNavigation(Scene&) {
    return std::make_unique<RecastNavigation>();
}

}  // namespace engine
