#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Shows or hides a prop a person holds, when it is set.
inline void ShowProp(const engine::Handle<engine::GameObject>& prop, bool shown) {
    if (engine::GameObject* object = prop.Get()) object->SetActive(shown);
}

}  // namespace game
