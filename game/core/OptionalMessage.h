#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

namespace game {

/// Sends a message to the components of an object that answer it; an object without any is
/// fine (a strike may land on a body without hit points, a pet may play without the network).
void SendOptionalMessage(const engine::GameObject& target, std::string_view message,
                         const engine::Variant& argument = {});

}  // namespace game
