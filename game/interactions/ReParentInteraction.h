#pragma once

#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Moves items under a new parent (the pet picks something up, a hat lands on a head), and
/// hands over.
class ReParentInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ReParentInteraction";
    /// One item moved (optional).
    engine::Handle<engine::GameObject> Item;
    /// More items moved, after Item.
    std::vector<engine::Handle<engine::GameObject>> Items;
    /// The new parent.
    engine::Handle<engine::Transform> NewParent;
    /// Whether the items sit at the parent's origin.
    bool ZeroPosition = false;
    /// Whether the items take the parent's rotation.
    bool ZeroRotation = false;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds until the camera returns.
    float ReturnCamTime = 2;
    /// Whether the items' kinematic flags are cleared.
    bool RemoveKinematic = false;

    /// Moves the items and hands over.
    void HandleInteraction() override;
    /// Returns the camera.
    void ReturnCam() { ReturnCameraFrom(AutoCamPoint); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void Move(engine::GameObject& item);
};

}  // namespace game
