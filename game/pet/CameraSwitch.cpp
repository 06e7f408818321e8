/*
 * Switches cameras by turning every camera object off and then the one at currentCam on.
 */
#include "game/pet/CameraSwitch.h"

namespace game {

void CameraSwitch::Start() {
    Show(0);
}

void CameraSwitch::NextCam() {
    if (cams.empty()) return;
    Show(currentCam + 1 >= static_cast<int>(cams.size()) ? 0 : currentCam + 1);
}

void CameraSwitch::Show(int index) {
    currentCam = index;
    for (const auto& cam : cams)
        if (engine::GameObject* object = cam.Get()) object->SetActive(false);
    // Guards the empty list, for which Start still asks for index 0.
    if (index < static_cast<int>(cams.size()))
        if (engine::GameObject* live = cams[static_cast<size_t>(index)].Get())
            live->SetActive(true);
}

}  // namespace game
