#pragma once

namespace engine {
class Runtime;
}

/// Writes the navigation mesh of the runtime's freshly started scene to
/// navmesh/<scene>.navmesh under the content folder, built exactly as a run builds it. Returns
/// the exit status: 0 when written or when the scene does not navigate (nothing to bake), 2 when
/// it cannot be built or written.
int BakeNavMesh(engine::Runtime& runtime);
