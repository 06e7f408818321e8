#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {

/// Where a networked scene object started (world position and Euler angles), and the
/// "SetPosRotNetwork" call that puts it back there on every client.
struct StartPose {
    /// Name of the remote call that resets the object.
    static constexpr const char* ResetCall = "SetPosRotNetwork";

    /// Records the object's pose now.
    void Record(const engine::GameObject& object);
    /// Puts the object back to the recorded pose.
    void Restore(engine::GameObject& object) const;
    /// Sends the reset through the object's view to every client, kept for later joiners.
    static void SendReset(engine::GameObject& object);

private:
    glm::vec3 initialPos_{0};
    glm::vec3 intialRot_{0};
};

}  // namespace game
