#pragma once

#include <string_view>

namespace engine {
class Component;
}

namespace game {

/// Plays a clip on a component's audio source unless that source is already playing.
void PlaySwingSfx(const engine::Component& owner, std::string_view clip);

}  // namespace game
