#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Activates or deactivates the object of a handle when it is still there.
inline void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(active);
}

}  // namespace game
