/*
 * Chooses among the scene's virtual cameras after the updates and eases this object's transform
 * toward the winner. The starting pose is stored when the winner changes, while the goal is read
 * afresh each frame, so a moving placement is followed during and after the blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

namespace engine {

void CameraBrain::LateUpdate() {
    VirtualCamera* best = nullptr;
    // On equal priority the first one found stays in charge.
    for (VirtualCamera* candidate : scene().FindObjectsOfType<VirtualCamera>())
        if (candidate->enabled() && (!best || candidate->priority > best->priority))
            best = candidate;
    if (!best) {
        active_.Reset();
        return;
    }
    if (best != active_.Get()) {
        // The first placement is taken at once; later changes blend from the current view.
        blendLength_ = active_.IsUnset() ? 0 : best->blendTime;
        blendElapsed_ = 0;
        // Starting from the present pose lets a change in the middle of a blend carry on without a
        // jump.
        fromPosition_ = transform().position();
        fromRotation_ = transform().rotation();
        active_ = best;
    }
    blendElapsed_ += time().deltaTime();
    float t = blendLength_ > 0 ? Clamp01(blendElapsed_ / blendLength_) : 1;
    // Eases in and out, with no speed at either end: 0.25 becomes 0.15625, and 0.5 stays 0.5.
    t = t * t * (3 - 2 * t);
    const Transform& goal = best->transform();
    transform().SetPositionAndRotation(glm::mix(fromPosition_, goal.position(), t),
                                       glm::slerp(fromRotation_, goal.rotation(), t));
    // The field of view is set in full at once, not blended with t.
    if (Camera* camera = gameObject().GetComponent<Camera>(); camera && best->fieldOfView > 0)
        camera->fieldOfView = best->fieldOfView;
}

}  // namespace engine
