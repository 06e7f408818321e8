/*
 * Checks camera projection and the two components that place a camera, each in a small scene built
 * from JSON by SceneHarness. Projection is tested with points whose screen position can be worked
 * out by hand. FollowCamera and CameraBrain depend on elapsed time, so their tests step the
 * harness first and then compare positions within a tolerance.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

// Compares by distance, so the tolerance bounds the error of the whole vector and not of each
// component.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << actual.x << "," << actual.y << "," << actual.z;
}

TEST(CameraTest, ScreenPointsMapToRaysAndBack) {
    SceneHarness h(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "position": [0, 1, -10], "components": [{"type": "Camera", "fieldOfView": 90}]}]})",
                   SceneHarness::EngineOnly());
    // The ray and screen results depend on this size: 800 by 400 gives the aspect ratio of 2 used
    // below.
    h.runtime().input().SetScreenSize({800, 400});
    engine::Camera* camera = engine::Camera::Main(h.scene());
    ASSERT_NE(camera, nullptr);
    engine::CameraRay centre = camera->ScreenPointToRay({400, 200});
    ExpectNear(centre.direction, {0, 0, 1}, 1e-5f);
    // The ray starts 0.3 in front of the camera at z = -10, not at the camera itself.
    ExpectNear(centre.origin, {0, 1, -9.7f}, 1e-4f);
    // With a 90 degree vertical view the top edge is 45 degrees up, the right edge 2x wider.
    ExpectNear(camera->ScreenPointToRay({800, 400}).direction, glm::normalize(glm::vec3(2, 1, 1)),
               1e-5f);
    // Relative to the camera the point is (2, 1, 1). At depth 1 the view reaches 1 up and 2 to the
    // right, so it lands on the top right corner, and the z of the result is the depth.
    glm::vec3 screen = camera->WorldToScreenPoint({2, 2, -9});
    ExpectNear(screen, {800, 400, 1}, 1e-3f);
}

TEST(FollowCameraTest, ConvergesBehindItsTargetAndLooksAtIt) {
    SceneHarness h(R"({"objects": [
        {"name": "CharController", "position": [5, 0, 5], "rotation": [0, 90, 0]},
        {"name": "Multipurpose Camera Rig", "components": [{"type": "FollowCamera",
            "target": "CharController", "moveSpeed": 5, "turnSpeed": 5}]}
    ]})",
                   SceneHarness::EngineOnly());
    h.RunSeconds(3);
    auto& rig = h.Object("Multipurpose Camera Rig").transform();
    // Facing +X, "behind" is -X: 4 back and 2 up.
    ExpectNear(rig.position(), {1, 2, 5}, 1e-2f);
    // The direction (4, -1, 0) leads from (1, 2, 5) to (5, 1, 5), so the rig aims one unit above
    // the target's position.
    ExpectNear(rig.forward(), glm::normalize(glm::vec3(4, -1, 0)), 1e-2f);

    auto& follow = h.Get<engine::FollowCamera>("Multipurpose Camera Rig");
    // At low speed a single step must cover only a small part of the 20 units to the new goal; a
    // rig that snapped to its target would be at z = 25.
    follow.moveSpeed = 0.5f;
    h.Object("CharController").transform().SetPosition({5, 0, 25});
    h.Step();
    EXPECT_LT(rig.position().z, 6);
}

TEST(CameraBrainTest, TheHighestPriorityPlacementWinsWithABlend) {
    SceneHarness h(R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
        {"name": "Wide", "position": [0, 10, 0], "components": [{"type": "VirtualCamera",
            "priority": 5}]},
        {"name": "Close", "active": false, "position": [0, 0, 10], "components": [
            {"type": "VirtualCamera", "priority": 20, "blendTime": 1}]}
    ]})",
                   SceneHarness::EngineOnly());
    // Close is inactive, so Wide wins despite its lower priority, and the first placement is taken
    // without a blend.
    h.Step();
    auto& camera = h.Object("Camera").transform();
    ExpectNear(camera.position(), {0, 10, 0}, 1e-5f);
    h.Object("Close").SetActive(true);
    h.RunSeconds(0.5f);
    auto& brain = h.Get<engine::CameraBrain>("Camera");
    EXPECT_TRUE(brain.isBlending());
    // Half of the one-second blend has passed, so the camera is near the midpoint of (0, 10, 0)
    // and (0, 0, 10).
    ExpectNear(camera.position(), {0, 5, 5}, 0.2f);
    h.RunSeconds(0.6f);
    EXPECT_FALSE(brain.isBlending());
    ExpectNear(camera.position(), {0, 0, 10}, 1e-4f);
    EXPECT_EQ(brain.activeCamera(), &h.Get<engine::VirtualCamera>("Close"));
}

}  // namespace
