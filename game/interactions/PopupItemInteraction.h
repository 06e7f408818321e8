#pragma once

#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Makes things jump out (toys from a box), with an optional look from a camera point, and
/// retires its object at once.
class PopupItemInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "PopupItemInteraction";
    /// The things thrown up.
    std::vector<engine::Handle<engine::GameObject>> ObjectsToPopup;
    /// The impulse along each thing's own up axis.
    float Force = 200;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds until the camera returns (0: the camera stays).
    float TimeCam = 0;

    /// Throws the things up and untags the object.
    void HandleInteraction() override;
    /// Returns the camera.
    void EndCam() { ReturnCameraFrom(AutoCamPoint); }
    /// Destroys every thing thrown up (for animation events).
    void DestoryObjects();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
