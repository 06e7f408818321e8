/*
 * Creates zero-filled pictures; 4 by 2 pixels take 24 bytes.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture Texture::Blank(int width, int height) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    // Widened first so the product cannot overflow int.
    texture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
    return texture;
}

}  // namespace engine
