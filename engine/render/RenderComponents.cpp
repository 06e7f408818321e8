/*
 * Registers the concrete drawing component types and Light with a component registry, one call per
 * type.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/CombineMeshesAndTextures.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// The common base Renderer is left out of the list. A new render component needs its own line here
// to be registered along with the others.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>();
    registry.Register<MeshBatcher>();
    registry.Register<CombineMeshesAndTextures>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<LineRenderer>();
    registry.Register<TrailRenderer>();
    registry.Register<Light>();
}

}  // namespace engine
