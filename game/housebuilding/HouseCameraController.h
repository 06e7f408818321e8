#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class VirtualCamera;
}

namespace game {

class HouseCameraSwitcher;

/// The camera views of the furnishing scene: the view from above and one view per spot, each a
/// virtual camera that the main camera blends to while it is the only one active.
class HouseCameraController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HouseCameraController";

    /// The virtual camera of the view from above.
    engine::Handle<engine::VirtualCamera> TopDownCamera;
    /// The button back to the view from above, shown only in a spot's view.
    engine::Handle<engine::GameObject> BackButton;

    /// The controller of the running scene, or nullptr.
    static HouseCameraController* Instance();

    /// Becomes the scene's controller.
    void Awake() override;
    /// Gathers the cameras and switchers and shows the view from above.
    void Start() override;
    /// Stops being the controller.
    void OnDestroy() override;

    /// Back to the view from above: every spot marker shown again, the list closed.
    void ShowTopDownView();
    /// Makes one virtual camera the only active one and offers the way back.
    void SwitchCamera(engine::VirtualCamera* virtualCamera);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void ActivateOnly(engine::VirtualCamera* virtualCamera);

    std::vector<engine::Handle<engine::VirtualCamera>> virtualCameras_;
    std::vector<engine::Handle<HouseCameraSwitcher>> switchers_;
};

}  // namespace game
