/*
 * Turns a camera's transform and lens fields into view and projection matrices, and uses their
 * product to go between world points and screen pixels. The matrices are computed anew on each
 * call, so changes to the transform, the fields or the screen size show at once. Main picks the
 * camera that represents a scene.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

glm::vec2 Camera::ScreenSize() const {
    glm::vec2 size = context().input.screenSize();
    // At least one pixel each way, so that aspect() and ScreenPointToRay never divide by zero.
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

float Camera::aspect() const {
    glm::vec2 size = ScreenSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const {
    // Objects look along +Z with +X to their right, while the projection expects a view down
    // -Z: camera space is (right, up, -forward), so the screen's right is the camera's right.
    glm::vec3 eye = transform().position();
    glm::vec3 right = transform().right(), up = transform().up(), forward = transform().forward();
    glm::mat4 view(1);
    for (int i = 0; i < 3; ++i) {
        // glm indexes the column first, so the axes fill the rows. That transposes the camera's
        // rotation, which inverts it because the axes are perpendicular unit vectors.
        view[i][0] = right[i];
        view[i][1] = up[i];
        view[i][2] = -forward[i];
    }
    // Moves the eye to the origin. The forward term is positive because its row is already
    // negated.
    view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), glm::dot(forward, eye), 1);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

CameraRay Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    // Pixels to the range -1 to 1: on a screen 800 wide, x = 600 gives 0.5.
    glm::vec2 ndc = screenPoint / ScreenSize() * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    // Dividing by w undoes the perspective; without it the two points would not lie in world
    // space.
    glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 end = glm::vec3(farPoint) / farPoint.w;
    return CameraRay{origin, glm::normalize(end - origin)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(worldPoint, 1);
    float distance = glm::dot(worldPoint - transform().position(), transform().forward());
    // w is zero for a point level with the eye, which has no place on the screen. Points behind
    // the camera do get pixel values, but mirrored, so callers must check for a negative z.
    if (clip.w == 0) return {0, 0, distance};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc + 1.0f) * 0.5f * ScreenSize(), distance};
}

// A tagged camera wins whatever its depth. Among untagged ones an equal depth keeps the first
// found, and without an enabled camera the result is nullptr.
Camera* Camera::Main(const Scene& scene) {
    Camera* deepest = nullptr;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        if (!deepest || camera->depth > deepest->depth) deepest = camera;
    }
    return deepest;
}

void Camera::Describe(TypeBuilder& builder) {
    builder.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
