#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace game {

/// Cycles through a set of virtual cameras, one live at a time (a button calls NextCam).
class CameraSwitch : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraSwitch";
    /// The virtual camera objects.
    std::vector<engine::Handle<engine::GameObject>> cams;
    /// Index of the live camera.
    int currentCam = 0;

    /// Makes the first camera live.
    void Start() override;
    /// Makes the next camera live, after the last the first again.
    void NextCam();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("cams", &CameraSwitch::cams)
            .Field("currentCam", &CameraSwitch::currentCam)
            .Operation("NextCam", &CameraSwitch::NextCam);
    }

private:
    void Show(int index);
};

}  // namespace game
