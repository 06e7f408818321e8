#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;

/// The picture in an image file under the content folder (PNG, JPEG and the other common
/// formats); nullptr with the problem in error when it is missing or unreadable.
std::shared_ptr<const Texture> LoadTexture(const Resources& resources, std::string_view path,
                                           std::string* error);

}  // namespace engine
