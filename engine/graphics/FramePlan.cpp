#include "engine/graphics/FramePlan.h"

#include "engine/graphics/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

SubMesh PartOf(const DrawItem& item) {
    return item.mesh->subMesh(item.subMesh);
}

bool Drawable(const DrawItem& item) {
    return item.mesh && PartOf(item).indexCount > 0;
}

// Adds an item drawn from the device: it joins the last call as one more instance when that call
// draws the same sub-mesh for the item just before it.
void AddInstance(const std::vector<DrawItem>& items, size_t index, std::vector<DrawStep>& steps) {
    if (!steps.empty()) {
        DrawStep& last = steps.back();
        if (!last.streamed && last.first + last.instances == index &&
            items[last.first].mesh == items[index].mesh &&
            items[last.first].subMesh == items[index].subMesh) {
            ++last.instances;
            return;
        }
    }
    const SubMesh part = PartOf(items[index]);
    steps.push_back({false, index, 1, part.firstIndex, part.indexCount});
}

// Adds an item to the stream; it lengthens the last call when that call ends where it begins.
void AddStreamed(const DrawItem& item, DrawStream& stream, std::vector<DrawStep>& steps) {
    const size_t start = stream.indices().size();
    const size_t added = stream.Append(item);
    if (added == 0) return;
    if (!steps.empty() && steps.back().streamed &&
        steps.back().firstIndex + steps.back().indexCount == start)
        steps.back().indexCount += added;
    else
        steps.push_back({true, 0, 0, start, added});
}

// Whether the casters [begin, end) of one mesh are its sub-meshes in one place, lying one after
// another in its index list: the shadow map, which needs no colours, takes them in one call.
bool OnePlacementInOneRun(const std::vector<DrawItem>& items, const std::vector<size_t>& casters,
                          size_t begin, size_t end) {
    const DrawItem& first = items[casters[begin]];
    for (size_t k = begin + 1; k < end; ++k) {
        const DrawItem& item = items[casters[k]];
        const SubMesh previous = PartOf(items[casters[k - 1]]);
        if (item.model != first.model ||
            PartOf(item).firstIndex != previous.firstIndex + previous.indexCount)
            return false;
    }
    return true;
}

// The shadow map's calls for the casters drawn from the device (in drawing order, grouped by mesh).
void AddDeviceShadows(const std::vector<DrawItem>& items, const std::vector<size_t>& casters,
                      std::vector<DrawStep>& steps) {
    for (size_t begin = 0; begin < casters.size();) {
        size_t end = begin + 1;
        while (end < casters.size() && items[casters[end]].mesh == items[casters[begin]].mesh)
            ++end;
        if (end - begin > 1 && OnePlacementInOneRun(items, casters, begin, end)) {
            const SubMesh head = PartOf(items[casters[begin]]);
            const SubMesh tail = PartOf(items[casters[end - 1]]);
            steps.push_back({false, casters[begin], 1, head.firstIndex,
                             tail.firstIndex + tail.indexCount - head.firstIndex});
        } else {
            for (size_t k = begin; k < end; ++k) AddInstance(items, casters[k], steps);
        }
        begin = end;
    }
}

void PlanOpaque(const std::vector<DrawItem>& items, size_t end, FramePlan& plan) {
    std::vector<size_t> streamedCasters, streamedOthers, deviceCasters;
    for (size_t i = 0; i < end; ++i) {
        if (!Drawable(items[i])) continue;
        if (DrawStream::Fits(items[i])) {
            (items[i].castsShadows ? streamedCasters : streamedOthers).push_back(i);
            continue;
        }
        AddInstance(items, i, plan.opaque);
        if (items[i].castsShadows) deviceCasters.push_back(i);
    }
    // The casters go first into the stream, so the shadow map draws them as its first run.
    for (size_t i : streamedCasters) AddStreamed(items[i], plan.stream, plan.opaque);
    const size_t casterIndices = plan.stream.indices().size();
    for (const DrawVertex& vertex : plan.stream.vertices()) {
        plan.streamedCastersMin = glm::min(plan.streamedCastersMin, vertex.position);
        plan.streamedCastersMax = glm::max(plan.streamedCastersMax, vertex.position);
    }
    for (size_t i : streamedOthers) AddStreamed(items[i], plan.stream, plan.opaque);
    if (casterIndices > 0) plan.shadows.push_back({true, 0, 0, 0, casterIndices});
    AddDeviceShadows(items, deviceCasters, plan.shadows);
}

}  // namespace

void PlanFrame(std::vector<DrawItem>& items, FramePlan& plan) {
    plan.shadows.clear();
    plan.opaque.clear();
    plan.seeThrough.clear();
    plan.stream.Clear();
    plan.streamedCastersMin = glm::vec3(1e9f);
    plan.streamedCastersMax = glm::vec3(-1e9f);
    SortForDrawing(items);
    size_t firstClear = 0;
    while (firstClear < items.size() && !IsSeeThrough(items[firstClear])) ++firstClear;
    PlanOpaque(items, firstClear, plan);
    // See-through items keep their back-to-front order: runs of small ones share the stream, a
    // large one in between draws from the device.
    for (size_t i = firstClear; i < items.size(); ++i) {
        if (!Drawable(items[i])) continue;
        if (DrawStream::Fits(items[i]))
            AddStreamed(items[i], plan.stream, plan.seeThrough);
        else
            AddInstance(items, i, plan.seeThrough);
    }
}

}  // namespace engine
