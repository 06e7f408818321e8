/*
 * Swings the object's local yaw around the angles saved in Awake, using two chained coroutines.
 * OnEnable relies on Awake having run, since both targets derive from startRot.
 */
#include "game/pet/PanLeftRight.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void PanLeftRight::Awake() {
    startRot = transform().localEulerAngles();
    engine::Log::Infof("PanLeftRight {} {} {}", startRot.x, startRot.y, startRot.z);
}

void PanLeftRight::OnEnable() {
    engine::Log::Infof("PanLeftRight {}", startRot.y - Angle);
    StartRoutine(Sweep());
}

engine::Routine PanLeftRight::Sweep() {
    co_await TurnTo(startRot.y - Angle, PanTime * 0.25f);
    co_await TurnTo(startRot.y + Angle, PanTime * 0.5f);
}

engine::Routine PanLeftRight::TurnTo(float yaw, float seconds) {
    const glm::vec3 from = transform().localEulerAngles();
    // Angles can read back wrapped: with a start yaw of 10 and Angle 30, the first leg ends at
    // -20, which may read as 340. As 340 exceeds 190 it becomes -20, and the second leg turns 60
    // degrees to 40.
    const float fromYaw = from.y > startRot.y + 180 ? from.y - 360 : from.y;
    for (float elapsed = 0; elapsed < seconds;) {
        co_await engine::NextFrame();
        elapsed += time().deltaTime();
        const float share = std::min(elapsed / std::max(seconds, 1e-6f), 1.0f);
        transform().SetLocalEulerAngles(
            glm::vec3(startRot.x, fromYaw + (yaw - fromYaw) * share, startRot.z));
    }
    // Lands exactly on the target, also when seconds is 0 and the loop never runs.
    transform().SetLocalEulerAngles(glm::vec3(startRot.x, yaw, startRot.z));
}

}  // namespace game
